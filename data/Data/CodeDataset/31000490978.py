with open("gunluk.txt", "w", encoding="utf-8") as dosya:
    dosya.write("Bugün Python çalıştım.\n")
    dosya.write("Döngüleri öğrendim.\n")
