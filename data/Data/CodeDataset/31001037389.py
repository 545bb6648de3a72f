import random
kartlar = [1, 2, 3, 4, 5]
random.shuffle(kartlar)
print(kartlar)
