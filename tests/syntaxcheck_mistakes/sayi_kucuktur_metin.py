# kural: reportOperatorIssue
not_ = int(input())
if not_ < "50":
    print("kaldı")
