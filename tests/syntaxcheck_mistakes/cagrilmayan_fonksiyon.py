# kural: reportAttributeAccessIssue
class Kus:
    def __init__(self, ad):
        self.ad = ad


def boya(k):
    k.renk = "mavi"


k = Kus("Maviş")
print(k.renk)
