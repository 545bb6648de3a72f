# Fonksiyonun dışındaki bir değişkeni global ile değiştirmek.
tiklama = 0


def tikla():
    global tiklama
    tiklama += 1


for _ in range(3):
    tikla()
print("Tıklama:", tiklama)
