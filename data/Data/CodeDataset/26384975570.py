ciftler = []
tekler = []
for sayi in range(1, 21):
    if sayi % 2 == 0:
        ciftler.append(sayi)
    else:
        tekler.append(sayi)
print("Çiftler:", ciftler)
print("Tekler:", tekler)
