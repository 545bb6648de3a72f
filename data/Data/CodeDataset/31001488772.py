harfler = ["a", "b", "c", "d"]
print(harfler[0])
print(harfler[-1])
