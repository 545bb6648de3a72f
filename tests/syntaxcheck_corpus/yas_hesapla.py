# Doğum yılından yaşı bulur.
dogum = input("Doğum yılın: ")
if dogum.isdigit():
    yas = 2025 - int(dogum)
    print("Yaşın:", yas)
    if yas >= 18:
        print("Reşitsin")
    else:
        print(18 - yas, "yıl sonra reşit olacaksın")
else:
    print("Lütfen bir sayı gir")
