print("Python çok eğlenceli!")
