# Kelimeleri ters çevirir ve palindromları bulur.
kelimeler = ["kayak", "python", "ses", "kitap"]
for k in kelimeler:
    ters = k[::-1]
    if ters == k:
        print(k, "tersinden de aynı okunur")
    else:
        print(k, "->", ters)
