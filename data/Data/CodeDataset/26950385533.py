x = 7
y = 2
print("x =", x, "y =", y)
x, y = y, x
print("x =", x, "y =", y)
print(f"x değeri {x}, y değeri {y}")
print("Toplam: {}".format(x + y))
