# kural: reportAttributeAccessIssue
sozluk = {"elma": 3}
sozluk.add("armut")
