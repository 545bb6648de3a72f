yas = 16
izin = True
if yas >= 15 and izin:
    print("Geziye katılabilirsin")
