# Bir sayının asal olup olmadığını bulur.
def asal_mi(n):
    if n < 2:
        return False
    for bolen in range(2, int(n ** 0.5) + 1):
        if n % bolen == 0:
            return False
    return True


print([n for n in range(50) if asal_mi(n)])
