alisveris = ["ekmek"]
alisveris.append("süt")
print(alisveris)
