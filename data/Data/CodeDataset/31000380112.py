sayac = 1
while sayac <= 5:
    print(sayac)
    sayac += 1  # unutma, yoksa döngü bitmez
