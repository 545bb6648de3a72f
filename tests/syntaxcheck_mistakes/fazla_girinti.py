# kural: sözdizimi
print("bir")
    print("iki")
