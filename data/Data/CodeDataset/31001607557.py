stok = {"elma": 10}
stok["armut"] = 4   # ekle
stok["elma"] = 8    # değiştir
print(stok)
