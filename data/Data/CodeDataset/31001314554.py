print("Üstte")
print()  # boş bir satır
print("Altta")
