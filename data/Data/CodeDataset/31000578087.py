try:
    with open("yok.txt", encoding="utf-8") as f:
        print(f.read())
except FileNotFoundError:
    print("Dosya bulunamadı!")
