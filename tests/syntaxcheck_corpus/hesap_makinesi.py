def topla(a, b):
    return a + b


def cikar(a, b):
    return a - b


def carp(a, b):
    return a * b


def bol(a, b):
    if b == 0:
        return None
    return a / b


while True:
    secim = input("İşlem (+ - * /, çıkmak için q): ")
    if secim == "q":
        break
    x = float(input("Birinci sayı: "))
    y = float(input("İkinci sayı: "))
    if secim == "+":
        print(topla(x, y))
    elif secim == "-":
        print(cikar(x, y))
    elif secim == "*":
        print(carp(x, y))
    elif secim == "/":
        sonuc = bol(x, y)
        if sonuc is None:
            print("Sıfıra bölünemez.")
        else:
            print(sonuc)
    else:
        print("Geçersiz işlem")
