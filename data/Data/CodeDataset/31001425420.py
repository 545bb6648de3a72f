if True:
    pass  # şimdilik bir şey yapma
print("pass boş bloğu doldurur")
