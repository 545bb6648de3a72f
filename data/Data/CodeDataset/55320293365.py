urunler = {"kalem": 5, "defter": 20, "silgi": 3}
toplam = 0
for urun in urunler:
    fiyat = urunler[urun]
    print(urun, ":", fiyat, "TL")
    toplam += fiyat
print("Toplam:", toplam, "TL")
if "kalem" in urunler:
    print("Kalem var")
del urunler["silgi"]
print(urunler)
