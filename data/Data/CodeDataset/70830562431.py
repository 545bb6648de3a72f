yas = int(input("Yaşınız: "))
if yas >= 18:
    print("Reşitsiniz")
else:
    print("Reşit değilsiniz")
if yas > 12 and yas < 20:
    print("Gençsiniz")
if yas < 0 or yas > 150:
    print("Geçersiz yaş")
