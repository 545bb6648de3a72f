import time
print("Hazır...")
time.sleep(1)  # 1 saniye bekle
print("Başla!")
