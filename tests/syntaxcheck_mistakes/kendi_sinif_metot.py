# kural: reportAttributeAccessIssue
class Kedi:
    def __init__(self, ad):
        self.ad = ad

    def miyavla(self):
        print("miyav")


k = Kedi("Tekir")
k.miyav()
