# Bir listeyle en sık yapılan işler.
liste = []
liste.append(5)
liste.append(8)
liste.append(3)
sayi = 12
liste.append(sayi)
liste.insert(0, 1)
liste.remove(8)
liste.sort()
print(liste)
liste.reverse()
print(liste)
son = liste.pop()
print("Çıkan:", son)
print("Uzunluk:", len(liste))
cevap = "EVET"
cevap = cevap.lower()
print(cevap)
ad = "ayşe"
print(ad.upper())
notlar = [70, 85, 90]
toplam = sum(notlar)
print("Toplam:", toplam)
print(f'Toplam: {toplam}')
print('Merhaba')
