sayilar = [12, 45, 7, 30]
en_buyuk = sayilar[0]
for s in sayilar:
    if s > en_buyuk:
        en_buyuk = s
print(en_buyuk)
