puan = 0

def puan_ekle():
    global puan
    puan += 10

puan_ekle()
print(puan)
