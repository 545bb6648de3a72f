# Stokta en çok ve en az bulunan ürünü sözlüğün get metoduyla bulur.
ürünler = {"elma": 12, "armut": 5, "üzüm": 20}
print("En çok:", max(ürünler, key=ürünler.get))
print("En az:", min(ürünler.keys(), key=ürünler.get))
for ürün in sorted(ürünler, key = ürünler . get, reverse=True):
    print(ürün, ürünler[ürün])
