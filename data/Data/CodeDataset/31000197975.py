dosya = "odev.py"
print(dosya.endswith(".py"))
print(dosya.startswith("not"))
