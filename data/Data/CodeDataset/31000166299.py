cumle = "Bugün hava yağmurlu"
print(cumle.replace("yağmurlu", "güneşli"))
