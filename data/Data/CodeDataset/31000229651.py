print(int(9.99))  # 9, yuvarlamaz
