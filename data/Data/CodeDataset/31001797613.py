def faktoriyel(n):
    if n <= 1:
        return 1
    return n * faktoriyel(n - 1)


def fibonacci(n):
    if n < 2:
        return n
    return fibonacci(n - 1) + fibonacci(n - 2)


for i in range(10):
    print(i, faktoriyel(i), fibonacci(i))
