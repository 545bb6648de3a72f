def liste_topla(liste):
    toplam = 0
    for x in liste:
        toplam += x
    return toplam


sayilar = []
for i in range(5):
    x = int(input("Sayı: "))
    print(x)
    sayilar.append(x)
print(liste_topla(sayilar))
