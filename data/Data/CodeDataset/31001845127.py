# Bir listede farklı türden değerler.
bilgiler = ["Can", 12, True]
bilgiler.append(45.5)
bilgiler.append("Ankara")
for bilgi in bilgiler:
    print(bilgi, type(bilgi).__name__)
sayilar = []
sayilar.append(4)
sayilar.append(9)
print(sum(sayilar))
