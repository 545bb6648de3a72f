# kural: reportAttributeAccessIssue
sayi = 5
print(sayi.upper())
