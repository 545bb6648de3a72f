# kural: reportAttributeAccessIssue
class Kus:
    def __init__(self, ad):
        self.ad = ad


def sari_kus():
    k = Kus("Limon")
    k.renk = "sarı"
    return k


k = Kus("Maviş")
print(sari_kus().ad, k.renk)
