cumle = input("Bir cümle yaz: ")
unluler = 0
for harf in cumle.lower():
    if harf in "aeıioöuü":
        unluler += 1
print("Ünlü harf sayısı:", unluler)
