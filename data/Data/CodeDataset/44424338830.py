cumle = "Python öğrenmek çok eğlenceli"
kelimeler = cumle.split()
print(kelimeler)
print(len(kelimeler))
print(" ".join(kelimeler))
print(cumle.replace("eğlenceli", "kolay"))
print(cumle.count("e"))
print(cumle.startswith("Python"))
