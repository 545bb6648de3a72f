def hesapla(a, islem, b):
    if islem == "+":
        return a + b
    elif islem == "-":
        return a - b
    elif islem == "*":
        return a * b
    elif islem == "/":
        if b == 0:
            return "Sıfıra bölünemez"
        return a / b
    return "Bilinmeyen işlem"

a = float(input("Birinci sayı: "))
islem = input("İşlem (+ - * /): ")
b = float(input("İkinci sayı: "))
print("Sonuç:", hesapla(a, islem, b))
