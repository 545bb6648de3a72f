harfler = ["a", "b", "c"]
print("-".join(harfler))
