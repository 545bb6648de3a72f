sayilar = [3, 8, 10, 7, 4]
adet = 0
for s in sayilar:
    if s % 2 == 0:
        adet += 1
print("Çift sayı adedi:", adet)
