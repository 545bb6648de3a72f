class Hayvan:
    def __init__(self, isim):
        self.isim = isim

    def ses(self):
        return self.isim + " ses çıkarıyor"


class Kedi(Hayvan):
    def ses(self):
        return "Miyav"


class Kopek(Hayvan):
    def ses(self):
        return "Hav hav"


hayvanlar = [Kedi("Tekir"), Kopek("Karabaş")]
for h in hayvanlar:
    print(h.isim, h.ses())
