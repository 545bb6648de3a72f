# kural: reportAttributeAccessIssue
import random
print(random.randInt(1, 6))
