# Ekrana bir selam yazar
print("Merhaba Dünya!")
