# kural: reportAttributeAccessIssue
class Kuş:
    pass


serçe = Kuş()
karga = Kuş()
serçe.renk = "kahverengi"
print(karga.renk)
