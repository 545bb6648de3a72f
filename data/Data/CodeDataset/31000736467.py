print(max(4, 19, 7))
print(min([8, 3, 12]))
