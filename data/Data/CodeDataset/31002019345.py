rehber = {"Ali": "555 111 22 33", "Zeynep": "555 444 55 66"}


def goster():
    for ad in sorted(rehber):
        print(ad, ":", rehber[ad])


def ekle(ad, numara):
    rehber[ad] = numara


def sil(ad):
    if ad in rehber:
        del rehber[ad]
        return True
    return False


ekle("Mehmet", "555 777 88 99")
sil("Ali")
goster()
aranan = input("Aranacak kişi: ")
print(rehber.get(aranan, "Kayıt bulunamadı"))
