a = int(input("Birinci sayı: "))
b = int(input("İkinci sayı: "))
print("Toplam:", a + b)
