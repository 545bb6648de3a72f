import csv
with open("notlar.csv", "w", newline="",
          encoding="utf-8") as f:
    csv.writer(f).writerow(["Ada", 90])
with open("notlar.csv", newline="",
          encoding="utf-8") as f:
    for satir in csv.reader(f):
        print(satir)
