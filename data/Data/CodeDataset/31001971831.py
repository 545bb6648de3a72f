# Bir metindeki sesli harfleri sayar.
metin = "Programlama öğrenmek çok eğlenceli"
sesliler = "aeıioöuüAEIİOÖUÜ"
sayi = 0
for harf in metin:
    if harf in sesliler:
        sayi += 1
print("Sesli harf sayısı:", sayi)
