yigin = [1, 2, 3]
son = yigin.pop()
print(son, yigin)
