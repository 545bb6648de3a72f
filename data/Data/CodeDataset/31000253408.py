yas = 14
ogrenci_mi = yas < 18
print(ogrenci_mi)
