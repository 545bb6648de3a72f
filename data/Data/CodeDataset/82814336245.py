import random

sayi = random.randint(1, 10)
for deneme in range(3):
    tahmin = int(input("Tahmin: "))
    if tahmin == sayi:
        print("Bildiniz!")
        break
    elif tahmin < sayi:
        print("Daha büyük bir sayı deneyin")
    else:
        print("Daha küçük bir sayı deneyin")
print("Sayı:", sayi)
