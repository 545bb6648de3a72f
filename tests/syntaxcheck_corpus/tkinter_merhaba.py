# Tkinter ile düğmeli küçük bir pencere.
from tkinter import *

pencere = Tk()
pencere.title("Merhaba")
yazi = Label(pencere, text="Düğmeye bas")
yazi.pack()


def bas():
    yazi.config(text="Merhaba Dünya!")


Button(pencere, text="Bas", command=bas).pack()
pencere.mainloop()
