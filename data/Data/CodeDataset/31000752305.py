sayilar = [5, 1, 9, 3]
print(sorted(sayilar, reverse=True))
