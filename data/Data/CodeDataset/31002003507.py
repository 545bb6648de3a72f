from datetime import date, datetime

bugun = date.today()
dogum_yili = int(input("Doğum yılınız: "))
print("Yaşınız yaklaşık", bugun.year - dogum_yili)
simdi = datetime.now()
if simdi.hour < 12:
    selam = "Günaydın"
elif simdi.hour < 18:
    selam = "İyi günler"
else:
    selam = "İyi akşamlar"
print(selam)
print(simdi.strftime("%d.%m.%Y %H:%M"))
