# Santigratı Fahrenhayta çevirir
def fahrenhayt(c):
    return c * 9 / 5 + 32

for c in range(0, 41, 10):
    print(c, "°C =", fahrenhayt(c), "°F")
