print(round(2.678))     # 3
print(round(2.678, 1))  # 2.7
