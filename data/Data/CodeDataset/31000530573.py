with open("not.txt", "w", encoding="utf-8") as f:
    f.write("Bir\nİki\n")
with open("not.txt", encoding="utf-8") as f:
    satirlar = f.readlines()
print(len(satirlar), "satır")
