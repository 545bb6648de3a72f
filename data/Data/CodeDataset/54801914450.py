dosya = open("notlar.txt", "w", encoding="utf-8")
dosya.write("Matematik 90\n")
dosya.write("Fizik 85\n")
dosya.close()
dosya = open("notlar.txt", "r", encoding="utf-8")
for satir in dosya:
    print(satir.strip())
dosya.close()
with open("notlar.txt", "a", encoding="utf-8") as f:
    f.write("Kimya 70\n")
with open("notlar.txt", encoding="utf-8") as f:
    icerik = f.read()
print(icerik)
