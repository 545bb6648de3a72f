sayi_1 = 3
_gizli = 7
print(sayi_1 + _gizli)
