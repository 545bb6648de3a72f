# Varsayılan ve isimli parametreler.
def selamla(ad, selam="Merhaba", unlem=True):
    metin = selam + " " + ad
    if unlem:
        metin += "!"
    return metin


print(selamla("Deniz"))
print(selamla("Arda", selam="Günaydın"))
print(selamla(unlem=False, ad="Nil"))
