toplam = 0
for sayi in [4, 8, 15, 16]:
    toplam += sayi
print("Toplam:", toplam)
