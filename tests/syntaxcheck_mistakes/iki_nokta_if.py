# kural: sözdizimi
sayi = 4
if sayi > 3
    print("büyük")
