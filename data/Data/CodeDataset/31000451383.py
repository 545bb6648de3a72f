n = 5
sonuc = 1
for i in range(1, n + 1):
    sonuc *= i
print(n, "! =", sonuc)
