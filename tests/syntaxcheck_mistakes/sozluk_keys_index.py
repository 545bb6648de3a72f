# kural: reportIndexIssue
k = {"a": 1}
print(k.keys()[0])
