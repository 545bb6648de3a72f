# Listedeki nesnelere indeksle ulaşıp özellik eklemek.
class Ogrenci:
    def __init__(self, ad):
        self.ad = ad


sinif = [Ogrenci("Ali"), Ogrenci("Ayşe")]
sinif[1].not_ort = 85
print(sinif[1].ad, sinif[1].not_ort)
okul = {"9A": sinif}
okul["9A"][0].not_ort = 70
print(okul["9A"][0].not_ort)
