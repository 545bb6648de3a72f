# kural: sözdizimi
sayac = 0
while sayac < 10
    sayac += 1
