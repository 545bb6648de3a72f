# İki sınıfın ortak ve farklı öğrencileri.
satranc = {"Ali", "Ece", "Deniz", "Kaan"}
resim = {"Ece", "Mert", "Deniz"}
print("İkisine de gelen:", satranc & resim)
print("Tüm öğrenciler:", sorted(satranc | resim))
print("Yalnız satranç:", satranc - resim)
resim.add("Kaan")
print(len(resim), "kişi resimde")
