sayi = 7
print("Kalan:", sayi % 2)  # 0 ise çift, 1 ise tek
