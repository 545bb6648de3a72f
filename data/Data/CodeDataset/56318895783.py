isimler = ["Ali", "Veli", "Ayşe"]
for i, isim in enumerate(isimler):
    print(i + 1, isim)
yaslar = [12, 14, 13]
for isim, yas in zip(isimler, yaslar):
    print(isim, yas)
