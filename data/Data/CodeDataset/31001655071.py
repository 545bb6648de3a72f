kume = set()
kume.add("elma")
kume.add("elma")  # ikinci kez eklenmez
print(kume)
