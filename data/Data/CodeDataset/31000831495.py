renk = "kırmızı"
print(renk != "mavi")
