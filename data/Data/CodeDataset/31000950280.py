try:
    yas = int(input("Yaşın: "))
    print("Gelecek yıl", yas + 1)
except ValueError:
    print("Lütfen bir sayı yaz")
