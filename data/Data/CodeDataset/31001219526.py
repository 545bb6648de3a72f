def asal_mi(n):
    if n < 2:
        return False
    for bolen in range(2, int(n ** 0.5) + 1):
        if n % bolen == 0:
            return False
    return True

sayi = int(input("Bir sayı: "))
if asal_mi(sayi):
    print(sayi, "asaldır")
else:
    print(sayi, "asal değildir")
