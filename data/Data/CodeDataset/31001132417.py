# hesap.py adıyla kaydedin
def topla(a, b):
    return a + b

def carp(a, b):
    return a * b
