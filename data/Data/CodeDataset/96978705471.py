import math

r = float(input("Yarıçap: "))
alan = math.pi * r ** 2
cevre = 2 * math.pi * r
print("Alan:", round(alan, 2))
print("Çevre:", round(cevre, 2))
print(math.sqrt(16))
