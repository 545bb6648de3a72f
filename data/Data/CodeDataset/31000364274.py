for cift in range(0, 11, 2):
    print(cift)
