# İlk on Fibonacci sayısı.
def fibonacci(n):
    dizi = [0, 1]
    while len(dizi) < n:
        dizi.append(dizi[-1] + dizi[-2])
    return dizi[:n]


print(fibonacci(10))
