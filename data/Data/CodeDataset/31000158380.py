ad = "   Zeynep   "
print("[" + ad.strip() + "]")
