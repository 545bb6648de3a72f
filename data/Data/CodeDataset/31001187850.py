# Taban ve yükseklikten alan
taban = float(input("Taban: "))
yukseklik = float(input("Yükseklik: "))
alan = taban * yukseklik / 2
print("Alan:", alan)
