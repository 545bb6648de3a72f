boy = float(input("Boyun kaç metre? "))
print("Boyun", boy * 100, "santimetre")
