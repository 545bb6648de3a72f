toplam = 0
for i in range(1, 101):
    toplam += i
print(toplam)
