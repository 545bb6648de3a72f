notlar = [70, 85, 90, 45, 60]
toplam = 0
for n in notlar:
    toplam = toplam + n
ortalama = toplam / len(notlar)
print("Ortalama:", ortalama)
print("En yüksek:", max(notlar))
print("En düşük:", min(notlar))
print("Toplam:", sum(notlar))
