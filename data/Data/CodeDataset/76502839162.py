kullanici = "admin"
sifre = "1234"
k = input("Kullanıcı adı: ")
s = input("Şifre: ")
if k == kullanici and s == sifre:
    print("Giriş başarılı")
else:
    print("Kullanıcı adı veya şifre yanlış")
