print(17 // 5)  # 3
print(17 % 5)   # 2
