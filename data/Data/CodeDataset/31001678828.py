sayilar = [3, 8, 10, 7, 4]
ciftler = [s for s in sayilar if s % 2 == 0]
print(ciftler)
