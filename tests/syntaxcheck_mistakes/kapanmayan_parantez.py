# kural: sözdizimi
print("Merhaba"
print("Dünya")
