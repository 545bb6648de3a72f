# Bilgisayarın tuttuğu sayıyı tahmin etme oyunu.
import random

tutulan = random.randint(1, 20)
hak = 5
while hak > 0:
    tahmin = int(input("Tahminin: "))
    if tahmin == tutulan:
        print("Bildin!")
        break
    elif tahmin < tutulan:
        print("Daha büyük bir sayı söyle")
    else:
        print("Daha küçük bir sayı söyle")
    hak -= 1
else:
    print("Hakkın bitti, sayı", tutulan, "idi")
