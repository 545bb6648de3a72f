kelime = input("Bir kelime girin: ")
print(kelime.upper())
print(kelime.lower())
print(len(kelime))
print(kelime[::-1])
if kelime == kelime[::-1]:
    print("Palindrom")
else:
    print("Palindrom değil")
