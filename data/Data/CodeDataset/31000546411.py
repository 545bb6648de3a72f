with open("gunluk.txt", "a", encoding="utf-8") as dosya:
    dosya.write("Yeni bir satır\n")
