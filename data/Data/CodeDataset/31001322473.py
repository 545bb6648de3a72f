isim = "Ali"
yas = 12
print(f"{isim} {yas} yaşında.")
