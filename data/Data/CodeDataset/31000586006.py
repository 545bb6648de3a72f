import os
if os.path.exists("ayarlar.txt"):
    print("Dosya var")
else:
    print("Dosya yok")
