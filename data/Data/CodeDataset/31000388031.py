sayi = 90817
basamak = 0
while sayi > 0:
    sayi //= 10
    basamak += 1
print("Basamak sayısı:", basamak)
