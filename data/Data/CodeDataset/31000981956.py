import math
print(dir(math)[:8])  # ilk sekiz ad
