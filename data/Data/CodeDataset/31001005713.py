import math
r = 5
print(round(math.pi * r ** 2, 2))
