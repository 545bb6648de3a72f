def kare(sayi):
    return sayi * sayi

print(kare(7))
