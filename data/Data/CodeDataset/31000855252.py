sayi = int(input("Bir sayı gir: "))
if sayi % 2 == 0:
    print("Çift")
else:
    print("Tek")
