adet = int(input("Kaç not gireceksin? "))
toplam = 0
for i in range(adet):
    toplam += float(input(f"{i + 1}. not: "))
if adet > 0:
    print("Ortalama:", round(toplam / adet, 2))
