# kural: reportMissingImports
from matematik import pi
