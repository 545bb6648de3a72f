metin = input("Bir cümle yazın: ")
sesliler = "aeıioöuüAEIİOÖUÜ"
sayac = 0
for harf in metin:
    if harf in sesliler:
        sayac += 1
print("Sesli harf sayısı:", sayac)
