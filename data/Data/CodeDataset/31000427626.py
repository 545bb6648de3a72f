for satir in range(1, 6):
    print("*" * satir)
