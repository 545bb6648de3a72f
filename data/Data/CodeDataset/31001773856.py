# Bir cümlede en çok geçen kelimeyi bulur.
cumle = "bir gün bir kedi bir köpekle karşılaştı"
sayac = {}
for kelime in cumle.split():
    sayac[kelime] = sayac.get(kelime, 0) + 1
print("En çok geçen:", max(sayac, key=sayac.get))
print("En az geçen:", min(sayac, key=sayac.get))
