for i in range(3, 7):
    print(i)  # 3, 4, 5, 6
