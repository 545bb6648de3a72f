gun = "Pazar"
if gun == "Cumartesi" or gun == "Pazar":
    print("Hafta sonu!")
