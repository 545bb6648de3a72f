# kural: reportOperatorIssue
print("elma" - "e")
