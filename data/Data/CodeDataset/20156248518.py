import random

renkler = ["kırmızı", "mavi", "yeşil", "sarı"]
secilen = random.choice(renkler)
print("Seçilen renk:", secilen)
random.shuffle(renkler)
print(renkler)
zar = random.randint(1, 6)
print("Zar:", zar)
