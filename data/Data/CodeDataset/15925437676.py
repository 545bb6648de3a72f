a = 10
b = 3
print(a // b)
print(a % b)
print(a ** b)
print(a / b)
print(abs(-7))
print(int("42") + 1)
print(str(3.14) + " sayısı")
print(type(a))
