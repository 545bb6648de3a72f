liste = []
while True:
    print("1: ekle  2: sil  3: göster  4: kaydet ve çık")
    secim = input("Seçimin: ")
    if secim == "1":
        liste.append(input("Ürün: "))
    elif secim == "2":
        urun = input("Silinecek ürün: ")
        if urun in liste:
            liste.remove(urun)
    elif secim == "3":
        print(liste)
    else:
        with open("liste.txt", "w", encoding="utf-8") as f:
            f.write("\n".join(liste))
        print("Liste kaydedildi")
        break
