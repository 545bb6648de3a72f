# kural: reportAttributeAccessIssue
liste = [1, 2]
liste.apend(3)
