for i in range(2):
    print("Döngünün içinde")
print("Döngünün dışında")
