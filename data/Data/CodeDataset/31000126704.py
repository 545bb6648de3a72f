kelime = "kitap"
print(kelime[::-1])
