# kural: reportAttributeAccessIssue
from math import kare
