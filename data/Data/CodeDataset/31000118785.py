kelime = "Merhaba"
print(kelime[0:3])  # Mer
print(kelime[3:])   # haba
