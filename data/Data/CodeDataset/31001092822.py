from math import sqrt, pi
print(sqrt(49), pi)
