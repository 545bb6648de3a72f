gunler = ["Pzt", "Sal", "Çar"]
for sira, gun in enumerate(gunler, 1):
    print(sira, gun)
