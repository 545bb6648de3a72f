def menu():
    print("1 - Selam ver")
    print("2 - Sayıyı ikiye katla")
    print("0 - Çıkış")


secim = ""
while secim != "0":
    menu()
    secim = input("Seçiminiz: ")
    if secim == "1":
        isim = input("Adınız: ")
        print("Merhaba", isim.title())
    elif secim == "2":
        try:
            sayi = int(input("Sayı: "))
            print(sayi * 2)
        except ValueError:
            print("Bu bir sayı değil.")
    elif secim != "0":
        print("Böyle bir seçenek yok.")
print("Güle güle!")
