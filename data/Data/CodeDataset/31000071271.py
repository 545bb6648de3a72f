sicaklik = -6
print(abs(sicaklik))
