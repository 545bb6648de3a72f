yas = 15
if yas >= 12:
    print("Bu filmi izleyebilirsin")
