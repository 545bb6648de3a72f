def bul(liste, aranan):
    for i in range(len(liste)):
        if liste[i] == aranan:
            return i
    return None


konum = bul([3, 6, 9], 6)
if konum is None:
    print("Bulunamadı")
else:
    print("Bulundu:", konum)
