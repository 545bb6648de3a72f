def alan(en, boy):
    return en * boy

toplam = alan(3, 4) + alan(2, 5)
print(toplam)
