def tanit(ad, yas):
    print(ad, yas, "yaşında")

tanit(yas=12, ad="Can")
