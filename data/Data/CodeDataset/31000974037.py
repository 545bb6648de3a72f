import math
print(math.sqrt(81))
