import random

hedef = random.randint(1, 20)
hak = 5
while hak > 0:
    tahmin = input("Tahmininiz: ")
    if not tahmin.isdigit():
        print("Lütfen bir sayı girin.")
        continue
    sayi = int(tahmin)
    hak -= 1
    if sayi == hedef:
        print("Bildiniz!")
        break
    elif sayi < hedef:
        print("Daha büyük bir sayı deneyin.")
    else:
        print("Daha küçük bir sayı deneyin.")
else:
    print("Hakkınız bitti. Sayı", hedef, "idi.")
