toplam = 0
for i in range(5):
    sayi = int(input("Sayı girin: "))
    if sayi < 0:
        continue
    toplam += sayi
print("Pozitif sayıların toplamı:", toplam)
