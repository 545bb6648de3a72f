sifre = input("Şifre: ")
if sifre == "python":
    print("Giriş başarılı")
else:
    print("Şifre yanlış")
