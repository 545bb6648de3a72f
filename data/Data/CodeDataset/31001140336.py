def selamla(ad):
    return "Merhaba " + ad

if __name__ == "__main__":
    print(selamla("Ada"))
