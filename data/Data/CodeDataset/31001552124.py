sayilar = [42, 7, 19, 3]
sayilar.sort()
print(sayilar)
