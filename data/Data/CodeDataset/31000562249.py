with open("a.txt", "w", encoding="utf-8") as dosya:
    dosya.write("with bitince dosya kapanır")
print(dosya.closed)  # True
