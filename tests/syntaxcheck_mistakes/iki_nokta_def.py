# kural: sözdizimi
def selam()
    print("selam")
