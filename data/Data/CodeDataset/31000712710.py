okul = "Atatürk Ortaokulu"

def yaz():
    print(okul)

yaz()
