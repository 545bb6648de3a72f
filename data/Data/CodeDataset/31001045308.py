import random
if random.random() < 0.5:
    print("Yazı")
else:
    print("Tura")
