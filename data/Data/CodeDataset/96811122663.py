def en_buyuk(liste):
    buyuk = liste[0]
    for eleman in liste:
        if eleman > buyuk:
            buyuk = eleman
    return buyuk


sayilar = [4, 17, 9, 23, 11]
print("En büyük sayı:", en_buyuk(sayilar))
