# kural: reportMissingImports
import turtel
