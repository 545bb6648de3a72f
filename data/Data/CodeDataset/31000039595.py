print(type(7))
print(type(7.5))
print(type("yedi"))
print(type(True))
