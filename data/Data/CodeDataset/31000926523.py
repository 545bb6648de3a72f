harf = "a"
if harf in "aeıioöuü":
    print(harf, "bir ünlü harftir")
