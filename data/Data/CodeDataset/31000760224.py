iki_kat = lambda x: x * 2
print(iki_kat(8))
