metin = "elma armut elma kiraz armut elma"
sayim = {}
for kelime in metin.split():
    if kelime in sayim:
        sayim[kelime] += 1
    else:
        sayim[kelime] = 1
print(sayim)
for k, v in sayim.items():
    print(k, "->", v)
