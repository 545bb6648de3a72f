print("merhaba".upper())
