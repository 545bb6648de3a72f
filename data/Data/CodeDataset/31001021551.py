import random
zar = random.randint(1, 6)
print("Zar:", zar)
