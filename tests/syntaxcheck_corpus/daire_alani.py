# Yarıçapı verilen dairelerin alanını ve çevresini hesaplar.
from math import *

for r in [1, 2.5, 10]:
    print("r =", r, "alan =", round(pi * r ** 2, 2), "çevre =", round(2 * pi * r, 2))
print("Karekök 2:", sqrt(2))
