import random
secenekler = ["taş", "kağıt", "makas"]
print(random.choice(secenekler))
