# kural: reportCallIssue
print(len("a", "b"))
