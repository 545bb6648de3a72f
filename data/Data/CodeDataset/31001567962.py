zarlar = [3, 6, 2, 6]
print(zarlar.index(6))
print(zarlar.count(6))
