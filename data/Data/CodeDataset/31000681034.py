def bol(a, b):
    return a // b, a % b

bolum, kalan = bol(17, 5)
print(bolum, kalan)
