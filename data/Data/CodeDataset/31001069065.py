from datetime import date
bugun = date.today()
print(bugun.strftime("%d.%m.%Y"))
