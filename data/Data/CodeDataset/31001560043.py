harfler = ["a", "b", "c"]
harfler.reverse()
print(harfler)
