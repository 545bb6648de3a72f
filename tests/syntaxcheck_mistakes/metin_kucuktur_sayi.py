# kural: reportOperatorIssue
boy = "170"
if boy >= 160:
    print("uzun")
