import random as r
print(r.randint(1, 100))
