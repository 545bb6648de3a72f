with open("a.txt", "w", encoding="utf-8") as f:
    f.write("kopyalanacak metin")
with open("a.txt", encoding="utf-8") as kaynak:
    metin = kaynak.read()
with open("b.txt", "w", encoding="utf-8") as hedef:
    hedef.write(metin)
