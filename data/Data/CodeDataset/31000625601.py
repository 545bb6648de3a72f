def sabah():
    print("Günaydın")

def gun():
    sabah()
    print("İyi dersler")

gun()
