# kural: reportCallIssue
notlar = [70, 85, 60]
isimler = {"Ali": 70, "Ayşe": 85}
print(sorted(notlar, key=isimler.get))
