import math
print(math.sqrt(144))
