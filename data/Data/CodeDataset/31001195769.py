notlar = {"Ada": 92, "Efe": 68, "Su": 45, "Can": 80}

ortalama = sum(notlar.values()) / len(notlar)
print("Sınıf ortalaması:", round(ortalama, 1))
print("En yüksek:", max(notlar.values()))
print("En düşük:", min(notlar.values()))

for ad, puan in notlar.items():
    durum = "geçti" if puan >= 50 else "kaldı"
    print(f"{ad}: {puan} ({durum})")
