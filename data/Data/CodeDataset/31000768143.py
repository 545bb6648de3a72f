kelimeler = ["armut", "ay", "kiraz"]
print(sorted(kelimeler, key=lambda k: len(k)))
