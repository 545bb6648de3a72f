// Puts a checker report of 500 records about a learner file of 10,000 lines
// through the report rules the coordinator applies after every check, and
// prints how long that takes (the best of several rounds) and how many
// records the filter dropped. The file is made of blocks such as a learner
// writes: a class of its own, an object given an attribute and reading it,
// the most frequent key of a dictionary, f-strings, comments, texts, loops.
//
//   checker_bench [--rounds N] [--before <program>]
//
// With --before it also runs the given program (the same benchmark built
// against another library) and prints both figures side by side.
#include "Components/SyntaxChecker/checkerreport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

// 250 blocks with two records each make the 500 records, and 250 times 40 lines make the 10,000
// lines of the file.
const int kBlocks = 250; // two records each
// Must equal the number of strings in `block` below.
const int kBlockLines = 40;

// Makes one error record whose range starts and ends on the same line. Lines and columns count
// from 0, and `to` is the column just after the last marked character.
Diagnostic record(const char *rule, const QString &message, int line, int from, int to)
{
    return Diagnostic{{"file", "/tmp/ogrenci.py"},
                      {"severity", "error"},
                      {"message", message.toStdString()},
                      {"range", {{"start", {{"line", line}, {"character", from}}},
                                 {"end", {{"line", line}, {"character", to}}}}},
                      {"rule", rule}};
}

// The learner's file and the checker's report about it.
void makeWork(QString &source, nlohmann::ordered_json &report)
{
    QStringList lines;
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (int b = 0; b < kBlocks; ++b) {
        // The block number goes into the class, object and dictionary names, so each block has its
        // own; names such as "toplam" and "liste" repeat in every block.
        const QString n = QString::number(b);
        const QStringList block = {
            "class Kus" + n + ":",
            "    \"\"\"Bir kuş: adı ve rengi.\"\"\"",
            "    def __init__(self, ad):",
            "        self.ad = ad  # adı",
            "",
            "    def ot(self, kez=1):",
            "        for i in range(kez):",
            "            print(f\"{self.ad} ötüyor ({i + 1}. kez)\")",
            "",
            "",
            "k" + n + " = Kus" + n + "(\"Maviş\")",
            "k" + n + ".renk = \"mavi\"",
            "print(k" + n + ".ad, \"adlı kuşun rengi\", k" + n + ".renk)",
            "notlar" + n + " = {\"Ali\": 70, \"Ayşe\": 95, \"Can\": 80}",
            "print(\"En iyi:\", max(notlar" + n + ", key=notlar" + n + ".get))",
            "toplam = 0",
            "for ad, puan in notlar" + n + ".items():",
            "    toplam += puan  # puanları topla",
            "    if puan > 75:",
            "        print(ad, 'geçti', sep=': ')",
            "    else:",
            "        print(ad, \"kaldı\")",
            "ortalama = toplam / len(notlar" + n + ")",
            "print(f'Ortalama: {ortalama:.2f}')",
            "liste = [x * 2 for x in range(10) if x % 2 == 0]",
            "metin = \"\"\"Çok satırlı",
            "bir metin: k.renk = 'kırmızı' yazmaz.",
            "\"\"\"",
            "sayilar = (1, 2, 3)",
            "a, b, c = sayilar",
            "while a < 3:",
            "    a += 1",
            "sozluk = {'bir': 1, 'iki': 2}",
            "for anahtar in sorted(sozluk):",
            "    print(anahtar, sozluk[anahtar])",
            "try:",
            "    sayi = int(\"42\")",
            "except ValueError:",
            "    sayi = 0",
            "print(sayi)",
        };
        // Checked only in builds with assertions on. Adding or removing a string also moves the
        // offsets 12 and 14 used below, which pick the attribute line and the max() line by
        // position.
        Q_ASSERT(block.size() == kBlockLines);
        // Taken before the block is appended, so it is the 0-based number of the block's first
        // line: 0, 40, 80 and so on.
        const int at = lines.size();
        lines << block;
        const QString read = lines.at(at + 12);
        // The +1 steps over the dot, so the range marks only "renk". In block 0 the dot is at
        // column 35, which gives the range 36 to 40. Searching the finished line keeps this right
        // when the block number grows to two or three digits.
        const int column = read.lastIndexOf(QStringLiteral(".renk")) + 1;
        records.push_back(record("reportAttributeAccessIssue",
                                 QStringLiteral("Sınıf \"Kus%1\" için \"renk\" özniteliğine erişilemiyor\n"
                                                "\u00a0\u00a0\"renk\" özniteliği bilinmiyor")
                                     .arg(b),
                                 at + 12, column, column + 4));
        const QString call = lines.at(at + 14);
        // The range runs from "max(" to just before the last bracket, which belongs to print(). In
        // block 0 the line has 47 characters and the range is 17 to 46.
        const int max = call.indexOf(QStringLiteral("max("));
        records.push_back(record("reportCallIssue",
                                 QStringLiteral("\"max\" için aşırı yüklemelerin hiçbiri sağlanan bağımsız "
                                                "değişkenlerle eşleşmiyor"),
                                 at + 14, max, call.size() - 1));
    }
    // The closing newline makes the number of newlines equal the number of lines, which is how
    // main() counts them for its output.
    source = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    report = {{"version", "1"}, {"diagnostics", records}, {"summary", {{"errorCount", int(records.size())}}}};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int rounds = 5;
    QString before;
    for (int i = 0; i < args.size(); ++i) {
        // A number below 1, or text that is no number, becomes 1, so at least one round runs and
        // `best` gets a value.
        if (args.at(i) == QLatin1String("--rounds") && i + 1 < args.size())
            rounds = qMax(1, args.at(++i).toInt());
        else if (args.at(i) == QLatin1String("--before") && i + 1 < args.size())
            before = args.at(++i);
    }

    checkerreport::ReportRules rules;
    // The rules are loaded once and outside the timer, so the figure covers only their
    // application.
    rules.load(QStringLiteral(KIVRA_PROGRAM_FOLDER));
    // Without filter rows the run would time a report that no filter touched, so it ends with an
    // error and prints no figure.
    if (rules.filters.isEmpty()) {
        std::fprintf(stderr, "no filter rows in %s/Config\n", KIVRA_PROGRAM_FOLDER);
        return 1;
    }
    QString source;
    nlohmann::ordered_json report;
    makeWork(source, report);
    const int records = int(report["diagnostics"].size());

    // -1 marks that no round has finished yet, since a measured time is never negative.
    qint64 best = -1;
    int kept = 0;
    for (int r = 0; r < rounds; ++r) {
        // apply() changes the report it is given, so every round needs a fresh copy; otherwise
        // later rounds would work on one already filtered. The copy is made before the timer
        // starts.
        nlohmann::ordered_json copy = report;
        QElapsedTimer timer;
        timer.start();
        rules.apply(copy, source);
        const qint64 ns = timer.nsecsElapsed();
        // The shortest round is kept because other load on the machine can only add time.
        best = best < 0 ? ns : std::min(best, ns);
        // Overwritten in each round; the dropped count comes from the last one, and every round
        // starts from the same report.
        kept = int(copy["diagnostics"].size());
    }
    // From nanoseconds to milliseconds: 12,345,678 becomes 12.3 in the output.
    const double ms = best / 1e6;

    if (before.isEmpty()) {
        std::printf("%d lines, %d records: %.1f ms per check (best of %d), %d records dropped\n",
                    int(source.count(QLatin1Char('\n'))), records, ms, rounds, records - kept);
        return 0;
    }
    // The other program starts only after the rounds here are done, so the two do not compete for
    // the processor. It gets the same number of rounds, because a best of more rounds tends to be
    // lower.
    QProcess other;
    other.start(before, {QStringLiteral("--rounds"), QString::number(rounds)});
    // Waits up to ten minutes. A program that cannot be started ends up here too, and then neither
    // figure is printed.
    if (!other.waitForFinished(600000) || other.exitCode() != 0) {
        std::fprintf(stderr, "%s did not run\n", qPrintable(before));
        return 1;
    }
    // Without --before the other program prints one finished line, newline included, so the format
    // adds none. Changing the wording of that line breaks the match between the two rows.
    std::printf("before: %s", other.readAllStandardOutput().constData());
    std::printf("after:  %d lines, %d records: %.1f ms per check (best of %d), %d records dropped\n",
                int(source.count(QLatin1Char('\n'))), records, ms, rounds, records - kept);
    return 0;
}
