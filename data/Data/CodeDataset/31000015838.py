puan = 10
puan += 5  # puan = puan + 5
print(puan)
