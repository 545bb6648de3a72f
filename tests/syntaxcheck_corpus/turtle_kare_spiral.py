# Renkli kare spiral.
import turtle

t = turtle.Turtle()
t.speed(0)
renkler = ["red", "blue", "green", "orange"]
for i in range(60):
    t.pencolor(renkler[i % 4])
    t.forward(i * 4)
    t.left(90)
turtle.done()
