sepet = {"süt": 1, "ekmek": 2}
del sepet["süt"]
print(sepet)
