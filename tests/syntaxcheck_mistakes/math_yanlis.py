# kural: reportAttributeAccessIssue
import math
print(math.squareroot(16))
