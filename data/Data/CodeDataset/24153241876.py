def topla(a, b):
    return a + b


def cikar(a, b):
    return a - b


sonuc = topla(3, 4)
print(sonuc)
print(cikar(10, 3))
print(topla(2, 5) * 2)
