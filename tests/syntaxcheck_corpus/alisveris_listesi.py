# Alışveriş listesine ekleme, çıkarma ve sıralama.
liste = ["süt", "ekmek"]
liste.append("peynir")
liste.insert(0, "yumurta")
liste.remove("ekmek")
liste.sort()
print(liste)
print("İlk ürün:", liste[0], "- son ürün:", liste[-1])
if "süt" in liste:
    print("Süt listede var")
