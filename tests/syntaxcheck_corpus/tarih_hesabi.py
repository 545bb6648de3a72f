# Bugünden yılbaşına kaç gün var?
from datetime import date

bugun = date(2025, 3, 15)
yilbasi = date(bugun.year + 1, 1, 1)
print("Yılbaşına", (yilbasi - bugun).days, "gün var")
print(bugun.strftime("%d.%m.%Y"))
