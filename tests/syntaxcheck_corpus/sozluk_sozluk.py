# İç içe sözlük: şehirler ve nüfusları.
sehirler = {
    "Ankara": {"bolge": "İç Anadolu", "nufus": 5.7},
    "İzmir": {"bolge": "Ege", "nufus": 4.4},
}
sehirler["Trabzon"] = {"bolge": "Karadeniz", "nufus": 0.8}
for ad, bilgi in sehirler.items():
    print(ad, "-", bilgi["bolge"], "-", bilgi["nufus"], "milyon")
