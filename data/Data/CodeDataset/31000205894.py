metin = "25"
sayi = int(metin)
print(sayi + 5)
