def hesapla():
    sonuc = 5 * 4  # yalnızca burada var
    print(sonuc)

hesapla()
