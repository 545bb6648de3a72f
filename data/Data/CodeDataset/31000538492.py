with open("sayilar.txt", "w", encoding="utf-8") as f:
    f.write("10\n20\n30\n")
toplam = 0
with open("sayilar.txt", encoding="utf-8") as f:
    for satir in f:
        toplam += int(satir)
print(toplam)
