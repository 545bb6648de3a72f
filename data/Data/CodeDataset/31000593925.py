import csv
with open("notlar.csv", "w", newline="",
          encoding="utf-8") as f:
    yazici = csv.writer(f)
    yazici.writerow(["ad", "not"])
    yazici.writerow(["Ada", 90])
