elma = 12
armut = 7
print("Toplam meyve:", elma + armut)
