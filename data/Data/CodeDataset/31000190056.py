cumle = "bir iki bir üç"
print(cumle.count("bir"))
print(cumle.find("üç"))
