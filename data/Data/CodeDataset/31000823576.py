sifre = "1234"
print(sifre == "1234")
