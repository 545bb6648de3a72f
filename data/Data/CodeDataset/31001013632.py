import math
print(math.gcd(24, 36))
