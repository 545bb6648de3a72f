def kare(x):
    return x * x


def kup(x):
    return x * x * x


sayi = int(input("Bir sayı: "))
print("Karesi:", kare(sayi))
print("Küpü:", kup(sayi))
print(not sayi > 10)
