# kural: reportAttributeAccessIssue
ad = "ayşe"
print(ad.uper())
