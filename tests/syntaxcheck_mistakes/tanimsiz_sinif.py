# kural: reportUndefinedVariable
k = Kedi("Tekir")
