# kural: reportCallIssue
notlar = {"Ali": 70, "Ayşe": 95}
print(max(notlar, key=notlar.get, reverse=True))
