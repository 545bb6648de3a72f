def faktoriyel(n):
    if n == 0:
        return 1
    return n * faktoriyel(n - 1)


for i in range(6):
    print(i, faktoriyel(i))
