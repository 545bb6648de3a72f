yagmur_yagiyor = False
print(yagmur_yagiyor)
print(type(yagmur_yagiyor))
