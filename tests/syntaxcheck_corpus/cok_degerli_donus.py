# Bir fonksiyondan birden çok değer döndürmek.
def istatistik(sayilar):
    return min(sayilar), max(sayilar), sum(sayilar) / len(sayilar)


en_kucuk, en_buyuk, ortalama = istatistik([4, 8, 15, 16, 23, 42])
print(en_kucuk, en_buyuk, round(ortalama, 2))
