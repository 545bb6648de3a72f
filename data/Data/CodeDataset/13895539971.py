satirlar = ["birinci satır", "ikinci satır", "üçüncü satır"]
with open("dosya.txt", "w", encoding="utf-8") as dosya:
    for satir in satirlar:
        dosya.write(satir + "\n")
with open("dosya.txt", "r", encoding="utf-8") as dosya:
    okunan = dosya.readlines()
print(len(okunan))
for s in okunan:
    print(s.strip().title())
