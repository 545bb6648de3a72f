print("Birinci satır")
print("İkinci satır")
print("Üçüncü satır")
