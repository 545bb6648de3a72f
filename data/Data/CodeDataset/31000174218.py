cumle = "elma armut kiraz"
meyveler = cumle.split()
print(meyveler)
