renk = "mavi"
renk = "yeşil"  # eski değer unutulur
print(renk)
