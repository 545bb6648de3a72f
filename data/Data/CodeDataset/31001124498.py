import os
os.makedirs("resimler", exist_ok=True)
print(os.path.isdir("resimler"))
