renkler = ["mavi", "yeşil", "mor"]
renkler.remove("yeşil")
print(renkler)
