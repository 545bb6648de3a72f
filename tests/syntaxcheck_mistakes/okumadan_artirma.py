# kural: reportAttributeAccessIssue
class Kus:
    def __init__(self, ad):
        self.ad = ad


k = Kus("Maviş")
k.yas = k.yas + 1
print(k.yas)
