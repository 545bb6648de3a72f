n = int(input("Kaç sayı yazılsın? "))
i = 1
while i <= n:
    print(i)
    i = i + 1
print("Toplam", n, "sayı yazıldı")
