puan = 90
print("Puanın: " + str(puan))
