sayi = 3
if sayi > 10:
    print("Bu satır yazılmaz")
print("Program devam ediyor")
