try:
    print(10 / 0)
except ZeroDivisionError:
    print("Sıfıra bölünemez!")
