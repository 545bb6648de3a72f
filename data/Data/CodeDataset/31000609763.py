def selamla():
    print("Merhaba!")

selamla()  # fonksiyonu çağır
