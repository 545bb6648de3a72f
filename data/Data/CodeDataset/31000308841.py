sayi = 1
while sayi < 100:
    sayi = sayi * 2
print(sayi)
