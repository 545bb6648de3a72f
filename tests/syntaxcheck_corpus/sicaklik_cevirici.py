# Celsius derecelerini Fahrenheit'a çevirir.
def fahrenheit(c):
    return c * 9 / 5 + 32


for derece in range(-10, 41, 10):
    print(f"{derece} °C = {fahrenheit(derece):.1f} °F")
