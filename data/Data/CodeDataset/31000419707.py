for i in range(1, 4):
    for j in range(1, 6):
        print(i * j, end=" ")
    print()
