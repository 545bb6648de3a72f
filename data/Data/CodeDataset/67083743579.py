kume = {1, 2, 3}
kume.add(4)
kume.discard(2)
print(kume)
diger = {3, 4, 5}
print(kume.union(diger))
print(kume.intersection(diger))
demet = (1, 2, 3)
print(demet[1])
print(len(demet))
