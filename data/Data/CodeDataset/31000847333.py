not_degeri = 75
print(50 <= not_degeri <= 100)
