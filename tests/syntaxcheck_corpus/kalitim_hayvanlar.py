# Kalıtım: her hayvan kendi sesini çıkarır.
class Hayvan:
    def __init__(self, ad):
        self.ad = ad

    def ses(self):
        return "..."

    def tanit(self):
        print(self.ad, "der ki:", self.ses())


class Kopek(Hayvan):
    def ses(self):
        return "Hav hav"


class Inek(Hayvan):
    def ses(self):
        return "Möö"


for h in [Kopek("Karabaş"), Inek("Sarıkız")]:
    h.tanit()
karabas = Kopek("Karabaş")
karabas.sahibi = "Emre"
print(karabas.sahibi)
