print("Merhaba", end=" ")
print("Dünya")
