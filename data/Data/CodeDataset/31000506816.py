isimler = ["Ada\n", "Efe\n", "Su\n"]
with open("isimler.txt", "w", encoding="utf-8") as dosya:
    dosya.writelines(isimler)
