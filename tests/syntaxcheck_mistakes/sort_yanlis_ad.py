# kural: reportCallIssue
liste = [3, 1, 2]
liste.sort(ters=True)
