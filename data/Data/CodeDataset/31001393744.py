print(2 + 3 * 4)    # 14
print((2 + 3) * 4)  # 20
