# Virgülle ayrılan değerler boşlukla yazılır
print("Yaşım:", 12)
