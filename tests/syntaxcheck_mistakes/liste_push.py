# kural: reportAttributeAccessIssue
kuyruk = []
kuyruk.push(5)
