sira = ["Ali", "Can"]
sira.insert(1, "Ece")
print(sira)
