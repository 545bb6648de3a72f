def us(taban, kuvvet=2):
    return taban ** kuvvet

print(us(5))     # 25
print(us(2, 8))  # 256
