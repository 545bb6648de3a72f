# Birden beşe kadar çarpım tablosu.
for i in range(1, 6):
    satir = ""
    for j in range(1, 6):
        satir += str(i * j).rjust(4)
    print(satir)
