notlar = {"Ada": 90, "Efe": 75}
for ad, puan in notlar.items():
    print(ad, puan)
