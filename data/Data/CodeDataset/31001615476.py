renkler = {"gök": "mavi"}
print(renkler.get("çimen", "bilinmiyor"))
