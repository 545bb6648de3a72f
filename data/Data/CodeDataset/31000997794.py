import math
print(math.floor(7.8))  # 7
print(math.ceil(7.2))   # 8
