print(bool(0))
print(bool(7))
print(bool(""))
