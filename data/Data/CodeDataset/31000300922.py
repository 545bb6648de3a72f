for sayi in range(1, 11):
    print(sayi)
