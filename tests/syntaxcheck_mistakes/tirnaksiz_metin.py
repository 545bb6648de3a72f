# kural: reportUndefinedVariable
renk = mavi
print(renk)
