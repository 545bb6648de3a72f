# kural: reportUndefinedVariable
for i in range(3):
    toplam = i
print(toplm)
