cevap = input("Python'u seviyor musun? (e/h) ")
if cevap == "e":
    print("Harika!")
