def selamla(isim="arkadaşım"):
    print("Merhaba", isim)

selamla()
selamla("Derya")
