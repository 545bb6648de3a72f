print(15 + 7)
print(15 - 7)
