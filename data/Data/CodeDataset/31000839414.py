print(10 > 7)
print(10 < 7)
print(10 >= 10)
