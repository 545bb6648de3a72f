# kural: reportOperatorIssue
yas = 15
print("Yaşım " + yas)
