print(6 * 4)
print(10 / 4)  # sonuç 2.5
