meyveler = ["elma", "armut", "muz"]
meyveler.append("kiraz")
meyveler.insert(0, "çilek")
print(meyveler)
print(len(meyveler))
for meyve in meyveler:
    print(meyve)
meyveler.remove("muz")
meyveler.sort()
print(meyveler[0])
print(meyveler[-1])
