# kural: reportOperatorIssue
yas = input("Yaşın: ")
if yas > 18:
    print("reşit")
