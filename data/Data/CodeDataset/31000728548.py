notlar = [70, 85, 92]
ortalama = sum(notlar) / len(notlar)
print(round(ortalama, 2))
