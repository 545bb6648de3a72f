yagmur = False
if not yagmur:
    print("Şemsiyeye gerek yok")
