# Demetlerle noktalar ve uzaklık.
import math

a = (1, 2)
b = (4, 6)
x1, y1 = a
x2, y2 = b
print("Uzaklık:", math.dist(a, b), math.sqrt((x2 - x1) ** 2 + (y2 - y1) ** 2))
noktalar = [(3, 1), (0, 0), (2, 5)]
print(sorted(noktalar))
