# Sınav notlarının ortalaması ve harf notu
adet = int(input("Kaç not gireceksiniz? "))
notlar = []
for i in range(adet):
    notlar.append(float(input(str(i + 1) + ". not: ")))
if len(notlar) > 0:
    ortalama = sum(notlar) / len(notlar)
else:
    ortalama = 0
if ortalama >= 85:
    harf = "A"
elif ortalama >= 70:
    harf = "B"
elif ortalama >= 50:
    harf = "C"
else:
    harf = "F"
print(f"Ortalama: {ortalama:.2f}, harf notu: {harf}")
