# Print değil, print yazılır
print("Küçük harfle print")
