print(2 ** 10)  # 2 üzeri 10
