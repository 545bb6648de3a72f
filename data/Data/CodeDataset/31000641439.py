def topla(a, b):
    print(a, "+", b, "=", a + b)

topla(4, 9)
