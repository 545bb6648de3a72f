a = int(input("Birinci sayı: "))
b = int(input("İkinci sayı: "))
toplam = a + b
fark = a - b
carpim = a * b
print("Toplam:", toplam)
print("Fark:", fark)
print("Çarpım:", carpim)
if b != 0:
    bolum = a / b
    print("Bölüm:", bolum)
else:
    print("Sıfıra bölünemez")
