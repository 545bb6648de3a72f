print(float("3.75"))
print(float(4))
