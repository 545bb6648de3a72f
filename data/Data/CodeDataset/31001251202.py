# Bu satır bir yorumdur, çalışmaz
print("Yorumlar kodu açıklar")
