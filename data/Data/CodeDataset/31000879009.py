puan = 78
if puan >= 85:
    print("A")
elif puan >= 70:
    print("B")
else:
    print("C")
