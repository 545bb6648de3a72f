# enumerate ve zip ile iki listeyi birlikte dolaşmak.
isimler = ["Efe", "Su", "Ada"]
puanlar = [80, 95, 70]
for sira, (ad, puan) in enumerate(zip(isimler, puanlar), start=1):
    print(sira, ad, puan)
eslesme = dict(zip(isimler, puanlar))
print(max(eslesme, key=eslesme.get), "en yüksek puanı aldı")
