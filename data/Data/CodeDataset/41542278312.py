kareler = [x * x for x in range(10)]
print(kareler)
buyukler = [x for x in kareler if x > 20]
print(buyukler)
sozluk = {x: x * 2 for x in range(5)}
print(sozluk)
