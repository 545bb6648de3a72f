# kural: reportUndefinedVariable
ad = inputt("Adın: ")
print(ad)
