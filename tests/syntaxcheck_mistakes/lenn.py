# kural: reportUndefinedVariable
print(lenn("kitap"))
