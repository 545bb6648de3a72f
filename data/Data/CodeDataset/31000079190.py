nufus = 85_000_000  # alt çizgi okumayı kolaylaştırır
print(nufus)
