# Toplam yüzü geçene kadar sayıları ekler.
toplam = 0
sayi = 0
while toplam <= 100:
    sayi += 1
    toplam += sayi
print(sayi, "sayı eklenince toplam", toplam, "oldu")
