# kural: sözdizimi
sayi = 10
if sayi = 10:
    print(sayi)
