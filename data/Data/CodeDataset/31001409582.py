if 3 > 2:
    # iki satır da aynı girintide
    print("Üç, ikiden büyük")
    print("Blok bitti")
