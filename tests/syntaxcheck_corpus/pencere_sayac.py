import tkinter as tk

sayac = 0


def arttir():
    global sayac
    sayac += 1
    etiket.config(text="Tıklama: " + str(sayac))


pencere = tk.Tk()
pencere.title("Sayaç")
etiket = tk.Label(pencere, text="Tıklama: 0", font=("Arial", 16))
etiket.pack(padx=20, pady=10)
dugme = tk.Button(pencere, text="Tıkla", command=arttir)
dugme.pack(pady=10)
pencere.mainloop()
