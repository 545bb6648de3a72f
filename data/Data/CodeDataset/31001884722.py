# lambda, map ve filter.
fiyatlar = [120, 45, 300, 80]
kdvli = list(map(lambda f: f * 1.2, fiyatlar))
ucuzlar = list(filter(lambda f: f < 100, fiyatlar))
print(kdvli)
print(ucuzlar)
urunler = [("kalem", 15), ("defter", 40), ("silgi", 5)]
urunler.sort(key=lambda u: u[1])
print(urunler)
