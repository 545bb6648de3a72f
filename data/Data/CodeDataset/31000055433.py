fiyat = 12.5
adet = 3
print("Tutar:", fiyat * adet)
