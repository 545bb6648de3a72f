ad = input("Adın: ")
skor = 120
with open("skorlar.txt", "a", encoding="utf-8") as f:
    f.write(f"{ad} {skor}\n")
print("Skor kaydedildi")
