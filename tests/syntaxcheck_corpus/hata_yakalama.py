# Hatalı girişleri try ve except ile yakalar.
girdiler = ["12", "on iki", "0", "4"]
for g in girdiler:
    try:
        sayi = int(g)
        print(100 / sayi)
    except ValueError:
        print(g, "bir sayı değil")
    except ZeroDivisionError:
        print("Sıfıra bölünemez")
