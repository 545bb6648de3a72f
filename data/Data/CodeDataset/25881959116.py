ogrenci = {"ad": "Ayşe", "yas": 15, "sinif": "9-A"}
print(ogrenci["ad"])
ogrenci["yas"] = 16
for anahtar, deger in ogrenci.items():
    print(anahtar, deger)
print(ogrenci.keys())
print(ogrenci.values())
print(ogrenci.get("okul", "Bilinmiyor"))
