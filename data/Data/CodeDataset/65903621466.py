sicaklik = float(input("Sıcaklık (C): "))
fahrenheit = sicaklik * 9 / 5 + 32
print("Fahrenheit:", fahrenheit)
if sicaklik > 30:
    print("Hava çok sıcak")
elif sicaklik > 15:
    print("Hava ılık")
else:
    print("Hava soğuk")
