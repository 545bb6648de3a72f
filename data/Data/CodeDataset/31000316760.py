for harf in "Python":
    print(harf)
