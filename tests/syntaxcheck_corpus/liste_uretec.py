# Liste üreteçleri ile kareler ve süzme.
kareler = [x * x for x in range(1, 11)]
ciftkareler = [k for k in kareler if k % 2 == 0]
print(kareler)
print(ciftkareler)
isimler = ["ali", "veli", "ayşe"]
print([i.capitalize() for i in isimler])
uzunluklar = {i: len(i) for i in isimler}
print(uzunluklar)
