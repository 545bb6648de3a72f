sayilar = [1, 2, 3, 4]
kareler = list(map(lambda x: x ** 2, sayilar))
print(kareler)
