print(42)
print(3.14)
