ogrenci_sayisi = 28  # x yerine anlamlı bir ad
print(ogrenci_sayisi)
