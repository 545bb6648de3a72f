def ortalama_hesapla(notlar):
    if len(notlar) == 0:
        return 0
    return sum(notlar) / len(notlar)


vize = int(input("Vize notu: "))
final = int(input("Final notu: "))
ort = vize * 0.4 + final * 0.6
print("Ortalamanız:", ort)
if ort >= 50:
    print("Geçtiniz")
else:
    print("Kaldınız")
print(ortalama_hesapla([vize, final]))
