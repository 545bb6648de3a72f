liste = [1, 2, 2]
demet = (1, 2, 2)
sozluk = {"bir": 1, "iki": 2}
kume = {1, 2, 2}
print(liste, demet, sozluk, kume)
