ay = 4
if ay in (12, 1, 2):
    print("Kış")
elif ay in (3, 4, 5):
    print("İlkbahar")
elif ay in (6, 7, 8):
    print("Yaz")
else:
    print("Sonbahar")
