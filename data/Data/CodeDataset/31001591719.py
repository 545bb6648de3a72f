gunler = ("Pzt", "Sal")
# gunler[0] = "Cum" TypeError verir
print(gunler)
