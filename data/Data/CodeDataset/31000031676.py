a = 5
b = 8
a, b = b, a  # yer değiştir
print(a, b)
