ad = "Ayşe"
soyad = "Kaya"
print(ad + " " + soyad)
