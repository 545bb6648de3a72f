sayi = 12
if sayi > 0:
    if sayi % 2 == 0:
        print("Pozitif ve çift")
