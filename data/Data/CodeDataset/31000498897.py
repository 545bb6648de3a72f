puan = 95
with open("puan.txt", "w", encoding="utf-8") as dosya:
    dosya.write(str(puan))
