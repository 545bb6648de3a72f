sayilar = [10, 20, 30, 40, 50]
print(sayilar[1:4])
print(sayilar[:2])
