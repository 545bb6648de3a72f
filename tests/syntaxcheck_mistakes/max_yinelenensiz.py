# kural: reportCallIssue
sayac = {"a": 1, "b": 3}
print(max(key=sayac.get))
