# kural: reportCallIssue
def selamla(ad):
    print("Merhaba", ad)


selamla()
