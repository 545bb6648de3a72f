dosya = open("selam.txt", "w", encoding="utf-8")
dosya.write("Merhaba!")
dosya.close()  # kapatmayı unutma
