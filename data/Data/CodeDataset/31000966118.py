try:
    sonuc = 10 / 2
except ZeroDivisionError:
    print("Hata")
else:
    print("Sonuç:", sonuc)
finally:
    print("İşlem bitti")
