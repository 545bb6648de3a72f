import os

dosya_adi = "alisveris.txt"
urunler = ["elma", "ekmek", "süt"]
with open(dosya_adi, "w", encoding="utf-8") as f:
    for urun in urunler:
        f.write(urun + "\n")
if os.path.exists(dosya_adi):
    with open(dosya_adi, encoding="utf-8") as f:
        for satir_no, satir in enumerate(f, start=1):
            print(satir_no, satir.strip())
    os.remove(dosya_adi)
