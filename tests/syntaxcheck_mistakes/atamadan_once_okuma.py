# kural: reportAttributeAccessIssue
class Kedi:
    pass


k = Kedi()
print(k.yas)
k.yas = 3
