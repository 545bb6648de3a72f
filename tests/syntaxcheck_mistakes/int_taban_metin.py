# kural: reportArgumentType
print(int("5", "10"))
