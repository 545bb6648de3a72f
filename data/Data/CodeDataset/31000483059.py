open("selam.txt", "w", encoding="utf-8").close()
dosya = open("selam.txt", "r", encoding="utf-8")
print(repr(dosya.read()))
dosya.close()
