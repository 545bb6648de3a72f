def geri_say(n):
    if n == 0:
        print("Bitti!")
        return
    print(n)
    geri_say(n - 1)

geri_say(3)
