renk = (255, 128, 0)
print(renk)
print(renk[1])
