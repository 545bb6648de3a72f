# Puanı harf notuna çevirir.
def harf(puan):
    if puan >= 85:
        return "A"
    elif puan >= 70:
        return "B"
    elif puan >= 50:
        return "C"
    else:
        return "F"


for p in [92, 75, 51, 30]:
    print(p, harf(p))
