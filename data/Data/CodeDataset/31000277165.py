yas = 10
Yas = 20  # başka bir değişken
print(yas, Yas)
