yas = 12
# sayıyı str ile metne çevir
print("Yaşım: " + str(yas))
