sayilar = [5, 3, 8, 1, 9, 2]
sayilar.sort()
print("Sıralı:", sayilar)
print("En büyük:", max(sayilar), "En küçük:", min(sayilar))
ciftler = [s for s in sayilar if s % 2 == 0]
kareler = list(map(lambda s: s * s, sayilar))
print(ciftler, kareler)
matris = [[1, 2, 3], [4, 5, 6]]
for satir in matris:
    for eleman in satir:
        print(eleman, end=" ")
    print()
ilk, *geri_kalan = sayilar
print(ilk, geri_kalan)
