# Bir sınıftan nesne oluşturup ona sonradan özellik eklemek.
class Kedi:
    def __init__(self, ad):
        self.ad = ad

    def miyavla(self):
        print(self.ad, "miyav dedi")


k = Kedi("Tekir")
k.yas = 3
k.renk = "gri"
k.miyavla()
print(k.ad, k.yas, "yaşında,", k.renk)
k.yas += 1
print("Bir yıl sonra:", k.yas)
