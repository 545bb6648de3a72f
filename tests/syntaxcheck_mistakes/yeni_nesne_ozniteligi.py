# kural: reportAttributeAccessIssue
class Kus:
    def __init__(self, ad):
        self.ad = ad


k = Kus("Maviş")
k.renk = "mavi"
k = Kus("Limon")
print(k.renk)
