for sayi in range(1, 11):
    if sayi % 3 == 0:
        continue  # 3'ün katlarını atla
    print(sayi)
