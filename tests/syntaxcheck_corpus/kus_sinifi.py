# Türkçe adlı bir sınıfın nesnesine sonradan özellik eklemek.
class Kuş:
    def __init__(self, tür):
        self.tür = tür


kuş = Kuş("serçe")
kuş.renk = "kahverengi"
print(kuş.tür, kuş.renk)
güvercin = Kuş("güvercin")
güvercin.yaş = 2
güvercin.yaş = güvercin.yaş + 1
print(güvercin.tür, "yaşı:", güvercin.yaş)
