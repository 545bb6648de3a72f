# f-string içinde sonradan eklenen özellikler ve sözlükte en büyük değer.
class Ogrenci:
    def __init__(self, ad):
        self.ad = ad


o = Ogrenci("Ayşe")
o.numara = 12
print(f"{o.ad} {o.numara}")
print(F'{o.ad!r} numaralı: {o.numara:>{4}}')
print(rf"\d{o.numara}" + fr'{o.ad}\n')
print(f"{{o.numara}} yazınca {o.numara=}")
print(f"Sözlükten: {o.__dict__['numara']}")
print(f"""Çok satırlı:
{o.ad} - {o.numara}""")
notlar = {"Ali": 70, "Ayşe": 95, "Can": 80}
print(f"En iyi: {max(notlar, key=notlar.get)}")
print(f"En düşük: {min(notlar, key=notlar.get, default='yok')}")
print(f"Sıralı: {sorted(notlar, key=notlar.get, reverse=True)}")
