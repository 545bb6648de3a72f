renkler = ["kırmızı", "mavi"]
print("mavi" in renkler)
print("sarı" in renkler)
