# kural: reportUndefinedVariable
Print("Merhaba")
