isimler = ["ali", "ece"]
buyuk = [i.capitalize() for i in isimler]
print(buyuk)
