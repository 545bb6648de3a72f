from datetime import date
dogum_yili = 2012
print("Yaşın:", date.today().year - dogum_yili)
