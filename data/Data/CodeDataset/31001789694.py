import re

adres = input("E-posta adresiniz: ")
eslesme = re.match(r"([\w.]+)@([\w.]+)", adres)
if eslesme:
    print("Kullanıcı:", eslesme.group(1))
    print("Alan adı:", eslesme.group(2))
else:
    print("Geçerli bir adres değil.")
bulunan = re.search(r"\d+", "Sınıf 9A")
print(bulunan.group())
