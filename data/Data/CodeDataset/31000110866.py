kelime = "Python"
print(kelime[0])   # ilk harf
print(kelime[-1])  # son harf
