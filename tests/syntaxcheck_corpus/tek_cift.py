# Sayıları tek ve çift diye ayırır.
sayilar = [3, 8, 15, 22, 7, 10]
tekler = []
ciftler = []
for s in sayilar:
    if s % 2 == 0:
        ciftler.append(s)
    else:
        tekler.append(s)
print("Tekler:", tekler)
print("Çiftler:", ciftler)
