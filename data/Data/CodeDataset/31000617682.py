def cizgi():
    print("-" * 15)

cizgi()
print("Başlık")
cizgi()
