sepet = []
print(len(sepet))  # 0
