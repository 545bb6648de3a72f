# kural: sözdizimi
sayi = int(input("Bir sayı gir: "))
if sayi > 0:
        print("pozitif")
    print("bitti")
