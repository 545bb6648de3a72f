x, y, z = 1, 2, 3
print(x, y, z)
