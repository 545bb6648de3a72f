# input metin verir, int sayıya çevirir
sayi = int(input("Bir sayı gir: "))
print("İki katı:", sayi * 2)
