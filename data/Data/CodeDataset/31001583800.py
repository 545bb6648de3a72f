nokta = (3, 4)
x, y = nokta
print(x, y)
