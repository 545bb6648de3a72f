while True:
    kelime = input("Bir kelime yaz: ")
    if len(kelime) >= 1:
        break
print("Yazdığın:", kelime)
