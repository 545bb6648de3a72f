def cift_mi(sayi):
    return sayi % 2 == 0

print(cift_mi(10))
print(cift_mi(7))
