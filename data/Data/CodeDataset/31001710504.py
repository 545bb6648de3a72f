import math


def asal_mi(n):
    if n < 2:
        return False
    for bolen in range(2, int(math.sqrt(n)) + 1):
        if n % bolen == 0:
            return False
    return True


asallar = [sayi for sayi in range(1, 50) if asal_mi(sayi)]
print("50'den küçük asal sayılar:", asallar)
print("Toplamları:", sum(asallar))
