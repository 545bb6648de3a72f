// Ranks learner lines against generated datasets of 10,000, 100,000 and
// 1,000,000 lines and prints how long it takes: the ranking alone (in
// memory, and the plain full sort for comparison) and whole suggestions that
// read the dataset from files as the chat-bot panel's call does.
//
// The lines are made from the seed programs by small random edits (renamed
// names, other numbers, dropped and added characters), so that many lines
// are near one another as in a class's collection.
//
// With --corpus [file] it instead asks the seed dataset for a suggestion for
// every learner line of the corpus (corpus.tsv beside this file by default)
// and counts the suggestions that are the right fix, the wrong ones offered
// and the lines left without one.
#include "Components/CheckError/checkError.h"
#include "Components/CheckError/nearestlines.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <random>
#include <vector>

using checkerror::fromCodePoints;
using checkerror::toCodePoints;

namespace {

// Files that cannot be opened are skipped, and a missing folder gives an empty list, which main
// turns into exit code 1. entryList sorts by name by default, so the lines come in a stable order,
// which makeDataset needs because it picks them by index.
std::vector<std::u32string> seedLines(const QString &dir)
{
    std::vector<std::u32string> lines;
    const QDir d(dir);
    for (const QString &name : d.entryList(QDir::Files)) {
        QFile f(d.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const std::u32string text = checkerror::decodeDatasetText(f.readAll());
        // The callback gets a pointer into text, which dies with this pass of the loop, so each
        // line is copied into its own string.
        checkerror::forEachLine(text, [&](const char32_t *b, size_t n) { lines.emplace_back(b, n); });
    }
    return lines;
}

// Needs at least one seed line, since the pick below takes a remainder by seeds.size(). The same
// seeds, count and seed number give the same dataset, so timings from separate runs cover the same
// lines.
std::vector<std::u32string> makeDataset(const std::vector<std::u32string> &seeds, size_t count, unsigned seed)
{
    static const std::u32string names[] = {U"sayi", U"toplam", U"liste", U"isim", U"not", U"ogrenci",
                                           U"deger", U"sonuc", U"x", U"y", U"i", U"ğrup", U"çıktı"};
    static const std::u32string noise = U"abcdefghijklmnoprstuvyzçğıöşü0123456789 ()[]:,.=+-\"";
    std::mt19937 random(seed);
    std::vector<std::u32string> out;
    out.reserve(count);
    while (out.size() < count) {
        std::u32string line = seeds[random() % seeds.size()];
        // Kind 0 has no branch below: about a quarter of the lines stay exact copies of a seed, so
        // the dataset holds duplicates too.
        const unsigned kind = random() % 4;
        if (kind == 1) { // another name
            // The 13 here and below must match the length of names.
            const std::u32string &from = names[random() % 13];
            const std::u32string &to = names[random() % 13];
            // Finds the first occurrence even inside a word: with "i" replaced by "sayi",
            // "print(x)" becomes "prsayint(x)". A line without the name is kept unchanged.
            const size_t at = line.find(from);
            if (at != std::u32string::npos)
                line.replace(at, from.size(), to);
        } else if (kind == 2) { // a few characters changed
            // Makes zero to three edits. The size check is repeated before each one because
            // erasing shortens the line, and it keeps the remainder below from being taken by
            // zero.
            for (int e = int(random() % 4); e > 0 && line.size() > 2; --e) {
                // Never picks the last character: a line of 8 gives positions 0 to 6. Whatever
                // ends the line stays there, as insertions also land before it.
                const size_t at = random() % (line.size() - 1);
                if (random() % 2)
                    line.erase(at, 1);
                else
                    line.insert(at, 1, noise[random() % noise.size()]);
            }
        } else if (kind == 3) { // another number
            // Each digit is drawn separately, so the length stays the same: "10" may become "07".
            for (char32_t &c : line) {
                if (c >= U'0' && c <= U'9')
                    c = U'0' + char32_t(random() % 10);
            }
        }
        out.push_back(line);
    }
    return out;
}

double ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

// Takes its own copy to strip. Indentation goes as well as inner spaces, so "print( x )" and "
// print(x)" compare equal.
QString withoutBlanks(QString s)
{
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s;
}

// Returns 1 only when the corpus cannot be read; wrong or missed suggestions show in the output
// but leave the exit code at 0.
int runCorpus(const QString &data, const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    // Each counted row adds to exactly one of fixed, wrong and none, so these sum to lines; missed
    // is the part of none that had a right answer.
    int fixed = 0, wrong = 0, none = 0, missed = 0, lines = 0;
    for (const QString &row : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (row.isEmpty() || row.startsWith(QLatin1Char('#')))
            continue;
        ++lines;
        // The learner's file: the lines before the failing one, each ended
        // by "⏎", then the failing line.
        const QStringList file = row.section(QLatin1Char('\t'), 0, 0).split(QChar(0x23CE));
        const QString line = file.last();
        // Everything after the first tab. Empty means that no suggestion is expected, so any offer
        // for such a row counts as wrong.
        const QString right = row.section(QLatin1Char('\t'), 1);
        // Built anew for each row, so no state in the object carries over from the row before.
        checkerror::checkError fixer(data + "/CodeDataset", data + "/Python_Words");
        // The index of the failing line counts from 0: "a⏎b" splits into two lines and passes 1.
        const QString offered = fixer.run(file, file.size() - 1).suggestedLine;
        const char *verdict;
        if (offered.isEmpty()) {
            ++none;
            verdict = right.isEmpty() ? "none" : "MISSED";
            missed += !right.isEmpty();
        } else if (!right.isEmpty() && withoutBlanks(offered) == withoutBlanks(right)) {
            ++fixed;
            verdict = "fixed";
        } else {
            ++wrong;
            verdict = "WRONG";
        }
        std::printf("%-7s %-40s -> %s\n", verdict, qPrintable(line), qPrintable(offered));
    }
    std::printf("\n%d lines: %d fixed, %d wrong suggestions offered, %d without suggestion (%d of them had a fix)\n",
                lines, fixed, wrong, none, missed);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString data = QStringLiteral(KIVRA_SOURCE_DIR "/data/Data");
    const int corpusAt = int(app.arguments().indexOf(QStringLiteral("--corpus")));
    // indexOf gives -1 when the option is absent, and position 0 is the program's own name.
    if (corpusAt > 0) {
        const QString file = corpusAt + 1 < app.arguments().size()
                                 ? app.arguments().at(corpusAt + 1)
                                 : QStringLiteral(KIVRA_SOURCE_DIR "/tools/linefix_bench/corpus.tsv");
        return runCorpus(data, file);
    }
    const std::vector<std::u32string> seeds = seedLines(data + "/CodeDataset");
    if (seeds.empty()) {
        std::fprintf(stderr, "no seed programs under %s\n", qPrintable(data));
        return 1;
    }
    const QStringList queries = {
        QStringLiteral("prnt(x)"),
        QStringLiteral("for i in range(10)"),
        QStringLiteral("isim = imput(\"Adınız: \")"),
        QStringLiteral("        ortalama = toplam / len(notlar"),
    };
    const bool fullSort = !app.arguments().contains(QStringLiteral("--no-full-sort"));

    std::printf("%zu seed lines; queries:", seeds.size());
    for (const QString &q : queries)
        std::printf(" [%s]", qPrintable(q));
    std::printf("\n\n%-10s %-36s %12s %12s %10s\n", "lines", "what", "mean ms", "max ms", "computed");

    for (const size_t count : {size_t(10000), size_t(100000), size_t(1000000)}) {
        // The count doubles as the random seed, so each size gets its own sequence rather than an
        // extension of the smaller one.
        const std::vector<std::u32string> lines = makeDataset(seeds, count, unsigned(count));

        // the ranking in memory
        double sum = 0, worst = 0;
        std::int64_t computed = 0;
        for (const QString &q : queries) {
            QElapsedTimer t;
            t.start();
            // Converting the query and building the ranker are inside the timed part, as is the
            // conversion in the full sort below.
            checkerror::NearestLines nearest(toCodePoints(q), 5);
            for (const auto &l : lines)
                nearest.add(l.data(), l.size());
            const double e = ms(t);
            sum += e;
            worst = std::max(worst, e);
            computed += nearest.computedCount();
        }
        // The share is taken over all query and line pairs: 4 queries on 10,000 lines make 40,000
        // pairs, so 10,000 computed distances print as 25.0%.
        std::printf("%-10zu %-36s %12.1f %12.1f %9.1f%%\n", count, "ranking, bounds skip lines", sum / queries.size(),
                    worst, 100.0 * double(computed) / double(count * size_t(queries.size())));

        // The largest size is left out here, so its part of the table has no full sort row.
        if (fullSort && count <= 100000) {
            sum = worst = 0;
            for (const QString &q : queries) {
                QElapsedTimer t;
                t.start();
                const auto best = checkerror::nearestByFullSort(toCodePoints(q), lines, 5);
                const double e = ms(t);
                sum += e;
                worst = std::max(worst, e);
            }
            std::printf("%-10zu %-36s %12.1f %12.1f %9.1f%%\n", count, "ranking, every distance and sort",
                        sum / queries.size(), worst, 100.0);
        }

        // whole suggestions from files, 25 lines a program
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("CodeDataset"));
        // 10,000 lines make 400 files, 1,000,000 make 40,000.
        for (size_t start = 0, file = 0; start < lines.size(); start += 25, ++file) {
            std::u32string text;
            // Lines are joined with nothing added between them; the only line breaks in the file
            // are those the lines already carry.
            for (size_t k = start; k < std::min(lines.size(), start + 25); ++k)
                text += lines[k];
            QFile f(dir.filePath(QStringLiteral("CodeDataset/%1.py").arg(10000000000ULL + file)));
            if (!f.open(QIODevice::WriteOnly))
                return 1;
            f.write(fromCodePoints(text).toUtf8());
        }
        sum = worst = 0;
        QString shown;
        for (const QString &q : queries) {
            QElapsedTimer t;
            t.start();
            // Construction and run are both timed, so loading is counted whichever of them does
            // it. Only the code dataset is generated; the word data is the project's own.
            checkerror::checkError fixer(dir.filePath(QStringLiteral("CodeDataset")), data + "/Python_Words");
            const checkerror::Suggestion s = fixer.run({q}, 0);
            const double e = ms(t);
            sum += e;
            worst = std::max(worst, e);
            if (shown.isEmpty())
                shown = s.suggestedLine;
        }
        std::printf("%-10zu %-36s %12.1f %12.1f %10s   (prnt(x) -> %s)\n", count, "whole suggestion, files read",
                    sum / queries.size(), worst, "", qPrintable(shown));
    }
    return 0;
}
