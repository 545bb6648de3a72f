import random

# Bilgisayar 1-20 arasında bir sayı tutar
gizli = random.randint(1, 20)
for hak in range(1, 6):
    tahmin = int(input(f"{hak}. tahmin: "))
    if tahmin == gizli:
        print("Bildin!")
        break
    elif tahmin < gizli:
        print("Daha büyük")
    else:
        print("Daha küçük")
else:
    print("Hakların bitti. Sayı:", gizli)
