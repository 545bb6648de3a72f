# kural: reportOperatorIssue
sayilar = [1, 2]
print(sayilar + 3)
