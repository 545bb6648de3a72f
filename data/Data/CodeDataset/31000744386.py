isimler = ["Zehra", "Ahmet", "Melis"]
print(sorted(isimler))
