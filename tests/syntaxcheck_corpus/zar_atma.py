# İki zar atıp toplamları sayar.
from random import *

seed(7)
toplamlar = {}
for _ in range(100):
    toplam = randint(1, 6) + randint(1, 6)
    toplamlar[toplam] = toplamlar.get(toplam, 0) + 1
for t in sorted(toplamlar):
    print(t, "*" * toplamlar[t])
print("En sık gelen:", max(toplamlar, key=toplamlar.get))
