# Metin metotları.
cumle = "  Python ile Kodlama Öğreniyorum  "
print(cumle.strip())
print(cumle.lower())
print(cumle.upper())
print(cumle.replace("Python", "KiVra"))
print(cumle.count("o"))
kelimeler = cumle.split()
print("-".join(kelimeler))
print(cumle.strip().startswith("Python"))
