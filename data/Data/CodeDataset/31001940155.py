class Kisi:
    def __init__(self, ad, yas):
        self.ad = ad
        self.yas = yas

    def tanit(self):
        return "Merhaba, ben " + self.ad

    def bilgi(self, ayrinti):
        return self.ad + " " + ayrinti


class Ogrenci(Kisi):
    def __init__(self, ad, yas, numara):
        super().__init__(ad, yas)
        self.numara = numara
        self.dersler = []

    def tanit(self):
        return super().tanit() + ", numaram " + str(self.numara)

    def bilgi(self):
        return self.ad + " (" + str(self.numara) + ")"

    def ders_ekle(self, ders):
        self.dersler.append(ders)


ogr = Ogrenci("Ayşe", 15, 123)
ogr.ders_ekle("Matematik")
ogr.ders_ekle("Fizik")
print(ogr.tanit())
print(ogr.bilgi())
print(", ".join(ogr.dersler))
