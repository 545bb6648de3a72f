# Kullanıcıyla tanışan bir program
ad = input("Adın ne? ")
yas = int(input("Kaç yaşındasın? "))
print(f"Memnun oldum {ad}!")
print(f"5 yıl sonra {yas + 5} yaşında olacaksın.")
