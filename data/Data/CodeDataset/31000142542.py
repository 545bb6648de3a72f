print("MERHABA".lower())
