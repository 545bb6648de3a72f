# kural: sözdizimi
def kare(x):
return x * x
