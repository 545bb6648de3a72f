class Ogrenci:
    def __init__(self, ad, numara):
        self.ad = ad
        self.numara = numara

    def bilgi(self):
        print("Ad:", self.ad)
        print("Numara:", self.numara)


ogr = Ogrenci("Mehmet", 123)
ogr.bilgi()
print(ogr.ad)
