# kural: sözdizimi
print("Merhaba)
