# kural: reportAttributeAccessIssue
class Ogrenci:
    def __init__(self, isim):
        self.isim = isim


class Ders:
    def __init__(self, ad):
        self.ad = ad


o = Ogrenci("Ali")
print(o.ad)
