try:
    sayi = int(input("Bir sayı girin: "))
    print(100 / sayi)
except ValueError:
    print("Lütfen bir sayı girin")
except ZeroDivisionError:
    print("Sıfıra bölme hatası")
finally:
    print("Program bitti")
