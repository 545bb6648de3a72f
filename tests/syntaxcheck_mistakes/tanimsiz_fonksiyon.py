# kural: reportUndefinedVariable
prnt("Merhaba")
