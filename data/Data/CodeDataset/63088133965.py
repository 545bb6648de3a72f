sayac = 0
while sayac < 10:
    print("Sayaç:", sayac)
    sayac += 1
print("Döngü bitti")
