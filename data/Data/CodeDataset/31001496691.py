notlar = [60, 70, 80]
notlar[0] = 65
print(notlar)
