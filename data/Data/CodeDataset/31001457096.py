puan = 10  # önce değer ver
print(puan)  # sonra kullan
