# kural: reportCallIssue
class Nokta:
    def __init__(self, x, y):
        self.x = x
        self.y = y


n = Nokta(3)
