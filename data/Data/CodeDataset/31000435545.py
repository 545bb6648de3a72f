for x in range(2):
    for y in range(3):
        print("(", x, ",", y, ")")
