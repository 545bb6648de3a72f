sehir = "Ankara"
nufus = 5700000
print(sehir, nufus)
