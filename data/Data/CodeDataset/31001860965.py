metin = input("Bir cümle yazın: ")
sayac = {}
for kelime in metin.lower().split():
    kelime = kelime.strip(".,!?")
    if kelime in sayac:
        sayac[kelime] += 1
    else:
        sayac[kelime] = 1
for kelime, adet in sorted(sayac.items(), key=lambda cift: cift[1], reverse=True):
    print(kelime, adet)
