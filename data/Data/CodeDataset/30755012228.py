def selamla(isim, mesaj="Merhaba"):
    print(mesaj, isim)


selamla("Ali")
selamla("Zeynep", "Günaydın")
selamla(isim="Can", mesaj="İyi akşamlar")
