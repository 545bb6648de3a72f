kelime = "anahtar"
sayim = {}
for harf in kelime:
    sayim[harf] = sayim.get(harf, 0) + 1
print(sayim)
