puan = 64
if puan >= 50:
    print("Geçtin")
else:
    print("Kaldın")
