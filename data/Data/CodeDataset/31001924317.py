# Öğrencileri notlarına göre sıralar.
notlar = {"Ali": 72, "Ayşe": 95, "Mehmet": 64, "Zeynep": 88}
for ad in sorted(notlar, key=notlar.get, reverse=True):
    print(ad, notlar[ad])
birinci = max(notlar, key=notlar.get)
print("Sınıf birincisi:", birinci)
