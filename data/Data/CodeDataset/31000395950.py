for sayi in range(1, 100):
    if sayi * sayi > 50:
        break
    print(sayi)
