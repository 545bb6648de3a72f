print("Merhaba Dünya")
isim = input("Adınız: ")
print("Merhaba", isim)
print("Hoş geldin " + isim + "!")
