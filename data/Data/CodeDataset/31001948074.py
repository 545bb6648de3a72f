# Girilen sayıların ortalamasını hesaplar.
adet = int(input("Kaç sayı gireceksin? "))
toplam = 0.0
for i in range(adet):
    sayi = float(input(str(i + 1) + ". sayı: "))
    toplam += sayi
if adet > 0:
    print("Ortalama:", toplam / adet)
