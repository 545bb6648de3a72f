# kural: reportOperatorIssue
sayi = input("Bir sayı: ")
print(sayi / 2)
