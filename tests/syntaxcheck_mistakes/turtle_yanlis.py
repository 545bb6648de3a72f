# kural: reportAttributeAccessIssue
import turtle
t = turtle.Turtle()
t.forwad(100)
