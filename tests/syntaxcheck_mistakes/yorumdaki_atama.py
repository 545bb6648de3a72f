# kural: reportAttributeAccessIssue
class Kedi:
    pass


k = Kedi()
# k.yas = 3
print("k.yas = 3")
print(k.yas)
