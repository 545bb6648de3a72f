x = int(input("Bir sayı girin: "))
if x == 5:
    print("Sayı beş")
elif x > 5:
    print("Sayı beşten büyük")
else:
    print("Sayı beşten küçük")
print(x)
