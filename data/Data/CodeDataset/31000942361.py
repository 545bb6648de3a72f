kullanici = "ada"
sifre = "1234"
if kullanici == "ada":
    if sifre == "1234":
        print("Hoş geldin Ada")
    else:
        print("Şifre yanlış")
