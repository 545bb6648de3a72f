cevap = "42"
if cevap.isdigit():
    print(int(cevap) * 2)
