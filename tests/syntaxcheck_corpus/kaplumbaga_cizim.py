import turtle

kalem = turtle.Turtle()
kalem.speed(0)
renkler = ["red", "orange", "yellow", "green", "blue", "purple"]
for i in range(36):
    kalem.color(renkler[i % len(renkler)])
    kalem.forward(100)
    kalem.left(170)
turtle.done()
