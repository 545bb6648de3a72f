# kural: reportAttributeAccessIssue
class Ogrenci:
    def __init__(self, ad):
        self.ad = ad


o = Ogrenci("Ece")
print(o.soyad)
