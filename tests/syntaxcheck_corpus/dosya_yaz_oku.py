# Bir dosyaya yazıp geri okur.
import os
import tempfile

klasor = tempfile.mkdtemp()
yol = os.path.join(klasor, "liste.txt")
with open(yol, "w", encoding="utf-8") as f:
    for meyve in ["elma", "armut", "ayva"]:
        f.write(meyve + "\n")
with open(yol, encoding="utf-8") as f:
    satirlar = f.read().splitlines()
print(satirlar)
os.remove(yol)
os.rmdir(klasor)
