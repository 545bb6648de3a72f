baskentler = {"Türkiye": "Ankara", "Fransa": "Paris"}
print(baskentler["Fransa"])
