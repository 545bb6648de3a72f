sifre = "python"
hak = 3
while hak > 0:
    giris = input("Şifre: ")
    if giris == sifre:
        print("Doğru şifre")
        break
    hak -= 1
    print("Kalan hak:", hak)
if hak == 0:
    print("Hesabınız kilitlendi")
