for i in range(10):
    print(i)
for i in range(1, 11):
    print(i * i)
for i in range(10, 0, -1):
    print(i)
print("Bitti")
