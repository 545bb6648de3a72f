a = {1, 2, 3}
b = {2, 3, 4}
print(a | b)  # birleşim
print(a & b)  # kesişim
