import random

gizli = random.randint(1, 10)
for hak in range(3):
    cevap = input("1-10 arası bir sayı: ")
    if not cevap.isdigit():
        print("Lütfen rakam gir")
        continue
    if int(cevap) == gizli:
        print("Tebrikler!")
        break
else:
    print("Sayı", gizli, "idi")
