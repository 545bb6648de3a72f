import os
for ad in os.listdir():
    print(ad)
