kelime = "bilgisayar"
print(len(kelime), "harf")
