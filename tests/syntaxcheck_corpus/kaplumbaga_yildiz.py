# Kaplumbağa ile beş köşeli yıldız çizer.
from turtle import *

color("orange")
begin_fill()
for _ in range(5):
    forward(150)
    right(144)
end_fill()
done()
