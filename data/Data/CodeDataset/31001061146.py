import time
baslangic = time.time()
toplam = sum(range(1000000))
print("Süre:", round(time.time() - baslangic, 3), "sn")
