# Bir öğrencinin bilgilerini sözlükte tutar ve günceller.
ogrenci = {"ad": "Elif", "yas": 14, "sinif": "8-A"}
ogrenci["boy"] = 1.62
ogrenci["yas"] = 15
ogrenci["dersler"] = ["Matematik", "Fen"]
for anahtar, deger in ogrenci.items():
    print(anahtar, ":", deger)
print(len(ogrenci), "bilgi var")
