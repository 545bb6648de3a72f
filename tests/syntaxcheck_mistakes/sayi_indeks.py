# kural: reportIndexIssue
sayi = 2024
print(sayi[0])
