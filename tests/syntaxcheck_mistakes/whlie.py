# kural: sözdizimi
sayac = 0
whlie sayac < 3:
    sayac += 1
