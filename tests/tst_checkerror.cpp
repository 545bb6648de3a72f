// test-labels: tools
// The line-fix suggestion: token alignment, code-line tokens, the joining
// rules, the ranking of dataset lines and whole suggestions, on small
// fixture folders and on the seed dataset that ships with the program.
// A gap is never a text here: a real "-" token (a minus sign) is kept.
#include "Components/CheckError/alignment.h"
#include "Components/CheckError/checkError.h"
#include "Components/CheckError/nearestlines.h"
#include "Components/CheckError/pytokenize.h"
#include "tempprogramdir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <random>

using alignment::AlignedList;
using alignment::AlignedToken;
using checkerror::checkError;

// Lets AlignedList be the type of a test column, for addColumn and QFETCH. The macro specialises a
// Qt template and so has to stand outside the unnamed namespace below.
Q_DECLARE_METATYPE(AlignedList)

namespace {

// An empty optional, so that no text, not even "-" or the empty string, can be mistaken for a gap.
const AlignedToken G = std::nullopt; // a gap

// A bare braced list cannot be an operand of <<, so the data rows wrap theirs in this call.
AlignedList al(std::initializer_list<AlignedToken> items) { return AlignedList(items); }

// Tokens are put in quotes and gaps are not, so a failure message tells a gap from a token that
// spells <gap>.
QString showList(const AlignedList &l)
{
    QStringList out;
    for (const auto &t : l)
        out << (t ? QLatin1Char('\'') + *t + QLatin1Char('\'') : QStringLiteral("<gap>"));
    return QLatin1Char('[') + out.join(QLatin1String(", ")) + QLatin1Char(']');
}

// A program folder with Data/CodeDataset and Data/Python_Words of its own.
class Folder {
public:
    // Both folders exist but are empty. A test adds just the files it needs, and one that adds no
    // word file checks the case of no known words.
    Folder()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("Data/CodeDataset"));
        QDir(m_dir.path()).mkpath(QStringLiteral("Data/Python_Words"));
    }
    QString path() const { return m_dir.path(); }
    void dataset(const QString &name, const QByteArray &bytes) const { write("Data/CodeDataset/" + name, bytes); }
    void words(const QString &name, const QByteArray &bytes) const { write("Data/Python_Words/" + name, bytes); }
    // The file is opened without text mode, so line ends such as \r\n and broken UTF-8 reach the
    // reader byte for byte. A failed QVERIFY here leaves only this helper; the test is marked as
    // failed but runs on.
    void write(const QString &relative, const QByteArray &bytes) const
    {
        QFile f(m_dir.filePath(relative));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private:
    // Deletes the folder with the object, so a Folder has to outlive every run() of a checker that
    // reads from it.
    QTemporaryDir m_dir;
};

// The words most fixtures use: the brackets, the quote, a few operators.
const QByteArray kBasicWords = "print\n(\n)\n,\n\"\n=\n==\n:\n-\n+\n.\n{\n}\nfor\nin\nrange\nif\ninput\n";

// The lines keep their line ends, as forEachLine hands them out. The ranking tests rely on that:
// they strip the end from a query but not from the lines it is compared with.
std::vector<std::u32string> seedLines()
{
    std::vector<std::u32string> lines;
    const QDir dir(TempProgramDir::sourceDir() + "/data/Data/CodeDataset");
    for (const QString &name : dir.entryList(QDir::Files)) {
        QFile f(dir.filePath(name));
        // A file that cannot be opened is skipped without failing, since this helper has no way to
        // report it.
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const std::u32string text = checkerror::decodeDatasetText(f.readAll());
        // The pointer runs into text, which is gone after this round of the loop, so each line is
        // copied into a string of its own.
        checkerror::forEachLine(text, [&](const char32_t *b, size_t n) { lines.emplace_back(b, n); });
    }
    return lines;
}

} // namespace

// The tests climb from the parts to the whole: alignment, tokens, joining and ranking first, then
// run() on small folders, and at last on the shipped dataset. A break low down thus tends to show
// in an early test with a small input. No state is shared between tests; each builds its own
// checker and, where files matter, its own folder.
class TestCheckError : public QObject {
    Q_OBJECT

private slots:
    // ---- alignment -------------------------------------------------------

    void matchScore()
    {
        // Equal costs nothing more than equality: 20 for the same on both sides, two gaps
        // included, and -5 for anything else. Case counts, so "if" against "If" is a mismatch.
        QCOMPARE(alignment::match_score(QStringLiteral("x"), QStringLiteral("x")), 20);
        QCOMPARE(alignment::match_score(G, G), 20);
        QCOMPARE(alignment::match_score(QStringLiteral("-"), QStringLiteral("-")), 20);
        QCOMPARE(alignment::match_score(G, QStringLiteral("x")), -5);
        QCOMPARE(alignment::match_score(QStringLiteral("a"), QStringLiteral("b")), -5);
        QCOMPARE(alignment::match_score(QStringLiteral("if"), QStringLiteral("If")), -5);
        QCOMPARE(alignment::match_score(QStringLiteral("-"), QStringLiteral("x")), -5);
        // a minus sign is a token, not a gap: against a gap it is a gap cost
        QCOMPARE(alignment::match_score(QStringLiteral("-"), G), -5);
        // An empty string is still a token, so it does not equal a gap.
        QCOMPARE(alignment::match_score(QString(), G), -5);
    }

    void zerosRowsAreDistinct()
    {
        // Writing into one row must leave the other at zero. Rows that shared their storage would
        // spoil the score table as it is filled.
        auto z = alignment::zeros({2, 3});
        QCOMPARE(z.size(), size_t(2));
        QCOMPARE(z[0], std::vector<int>({0, 0, 0}));
        z[0][1] = 7;
        QCOMPARE(z[1], std::vector<int>({0, 0, 0}));
    }

    // The score is 20 for each equal position and -5 for each other one. The identity is the
    // number of equal positions divided by the aligned length, gaps included.
    void needle_data()
    {
        QTest::addColumn<QStringList>("seq1");
        QTest::addColumn<QStringList>("seq2");
        QTest::addColumn<double>("identity");
        QTest::addColumn<int>("score");
        QTest::addColumn<AlignedList>("align1");
        QTest::addColumn<AlignedList>("align2");
        const QString a = "a", b = "b", x = "x", m = "-";
        QTest::newRow("equal") << QStringList{"print", "(", "x", ")"} << QStringList{"print", "(", "x", ")"} << 1.0
                               << 80 << al({"print", "(", "x", ")"}) << al({"print", "(", "x", ")"});
        QTest::newRow("a/b") << QStringList{a} << QStringList{b} << 0.0 << -5 << al({a}) << al({b});
        // The gap could stand before or after the matched x, and both ways score 20 - 5 = 15. The
        // expected lists fix which of the tied alignments is given: here the gap comes first, and
        // the last tokens are paired.
        QTest::newRow("xx/x") << QStringList{x, x} << QStringList{x} << 0.5 << 15 << al({x, x}) << al({G, x});
        QTest::newRow("x/xx") << QStringList{x} << QStringList{x, x} << 0.5 << 15 << al({G, x}) << al({x, x});
        // One match and two gaps give 20 - 5 - 5 = 10 over three positions, better than the two
        // mismatches at -10. Matching b instead of a would score the same, so this row also fixes
        // a tie.
        QTest::newRow("ab/ba") << QStringList{a, b} << QStringList{b, a} << 1.0 / 3 << 10 << al({G, a, b})
                               << al({b, a, G});
        // With one side empty there is nothing to match, and each token of the other side costs
        // one gap: 2 * -5 = -10.
        QTest::newRow("empty/ab") << QStringList{} << QStringList{a, b} << 0.0 << -10 << al({G, G}) << al({a, b});
        QTest::newRow("ab/empty") << QStringList{a, b} << QStringList{} << 0.0 << -10 << al({a, b}) << al({G, G});
        // A minus sign facing a gap is a gap: no identity, gap cost (the
        // old gap mark "-" counted it as (1.0, 20, [-], [-])).
        QTest::newRow("minus/empty") << QStringList{m} << QStringList{} << 0.0 << -5 << al({m}) << al({G});
        // (0.8, 75) where the minus stands against a gap (was (1.0, 100)).
        QTest::newRow("minus dropped") << QStringList{"x", "=", "a", m, "b"} << QStringList{"x", "=", "a", "b"}
                                       << 0.8 << 75 << al({"x", "=", "a", m, "b"}) << al({"x", "=", "a", G, "b"});
        // Four matches and one gap: 4 * 20 - 5 = 75, and 4 of 5 positions are equal, which is 0.8.
        QTest::newRow("minus kept") << QStringList{"x", "=", "a", "b"} << QStringList{"x", "=", "a", m, "b"}
                                    << 0.8 << 75 << al({"x", "=", "a", G, "b"}) << al({"x", "=", "a", m, "b"});
    }

    void needle()
    {
        QFETCH(QStringList, seq1);
        QFETCH(QStringList, seq2);
        // Copies for the last two checks, which hold needle() to leaving its arguments as they
        // were.
        const QStringList before1 = seq1, before2 = seq2;
        const alignment::Result r = alignment::needle(seq1, seq2);
        QTEST(r.identity, "identity");
        QTEST(r.score, "score");
        QFETCH(AlignedList, align1);
        QFETCH(AlignedList, align2);
        QVERIFY2(r.align1 == align1, qPrintable(showList(r.align1)));
        QVERIFY2(r.align2 == align2, qPrintable(showList(r.align2)));
        QCOMPARE(seq1, before1);
        QCOMPARE(seq2, before2);
    }

    // With both sequences empty the alignment has no positions, so there is no length to divide
    // the identity by. The caller gets an exception rather than a number.
    void needleOfTwoEmptySequencesFails()
    {
        QVERIFY_EXCEPTION_THROWN(alignment::needle({}, {}), alignment::AlignmentError);
    }

    // On random sequences: the lists without their gaps are the inputs, no
    // position has two gaps, and the score is the best one (checked against
    // a plain dynamic programme of our own).
    void needleOnRandomSequences()
    {
        // The fixed seed gives the same 300 rounds each time, so a failure can be repeated. The
        // alphabet has few letters to force many ties and holds "-" to mix minus signs with real
        // gaps.
        std::mt19937 random(7);
        const QStringList alphabet{"a", "b", "-", "(", ")", "x"};
        for (int round = 0; round < 300; ++round) {
            QStringList s1, s2;
            // Lengths run from 0 to 6, so one side is sometimes empty.
            for (int k = int(random() % 7); k > 0; --k)
                s1 << alphabet[int(random() % 6)];
            for (int k = int(random() % 7); k > 0; --k)
                s2 << alphabet[int(random() % 6)];
            // This pair is the one needle() refuses with an exception, checked in the test above.
            if (s1.isEmpty() && s2.isEmpty())
                continue;
            const alignment::Result r = alignment::needle(s1, s2);
            QCOMPARE(r.align1.size(), r.align2.size());
            QStringList back1, back2;
            int equal = 0;
            for (size_t k = 0; k < r.align1.size(); ++k) {
                // A position with two gaps would score 20 for nothing and could be added without
                // end, so none may appear.
                QVERIFY(!(alignment::isGap(r.align1[k]) && alignment::isGap(r.align2[k])));
                if (r.align1[k])
                    back1 << *r.align1[k];
                if (r.align2[k])
                    back2 << *r.align2[k];
                // Two gaps are ruled out just above, so equality here means two equal tokens; a
                // token never equals an empty optional.
                equal += r.align1[k] == r.align2[k] ? 1 : 0;
            }
            QCOMPARE(back1, s1);
            QCOMPARE(back2, s2);
            QCOMPARE(r.identity, double(equal) / double(r.align1.size()));
            // One row and one column more than the sequences have tokens, for the empty prefixes.
            std::vector<std::vector<int>> best(size_t(s1.size() + 1), std::vector<int>(size_t(s2.size() + 1)));
            for (int i = 0; i <= s1.size(); ++i)
                for (int j = 0; j <= s2.size(); ++j) {
                    // On the border one of i and j is 0, so the sum is the number of tokens that
                    // face gaps: three tokens against none cost -15.
                    if (i == 0 || j == 0) {
                        best[size_t(i)][size_t(j)] = -5 * (i + j);
                        continue;
                    }
                    // The best of pairing the two last tokens, leaving the token of s1 against a
                    // gap, or leaving that of s2 against one.
                    best[size_t(i)][size_t(j)] = std::max({best[size_t(i - 1)][size_t(j - 1)] + (s1[i - 1] == s2[j - 1] ? 20 : -5),
                                                           best[size_t(i - 1)][size_t(j)] - 5, best[size_t(i)][size_t(j - 1)] - 5});
                }
            // Only the score is compared with the table. Several alignments can share the best
            // score, and the checks above already show that the one given is well formed.
            QCOMPARE(r.score, best[size_t(s1.size())][size_t(s2.size())]);
        }
    }

    void water()
    {
        // A local alignment keeps just the best stretch: b and c match for 40, and the ends a, x
        // and y are left out. The identity is taken over that stretch, hence 1.0.
        const alignment::Result r = alignment::water({"a", "b", "c"}, {"x", "b", "c", "y"});
        QCOMPARE(r.identity, 1.0);
        QCOMPARE(r.score, 40);
        QVERIFY(r.align1 == al({"b", "c"}));
        QVERIFY(r.align2 == al({"b", "c"}));
        // A gap inside the stretch pays when matches stand on both sides of it: 20 - 5 + 20 = 35,
        // more than the 20 of one match alone.
        const alignment::Result gap = alignment::water({"a", "b", "c"}, {"a", "c"});
        QVERIFY2(gap.align1 == al({"a", "b", "c"}), qPrintable(showList(gap.align1)));
        QVERIFY2(gap.align2 == al({"a", G, "c"}), qPrintable(showList(gap.align2)));
        QCOMPARE(gap.score, 35);
        // Without a single match no stretch scores above zero, so there is nothing to align and
        // the call throws. The same holds when a side is empty.
        QVERIFY_EXCEPTION_THROWN(alignment::water({"a"}, {"b"}), alignment::AlignmentError);
        QVERIFY_EXCEPTION_THROWN(alignment::water({}, {"b"}), alignment::AlignmentError);
    }

    // ---- code-line tokens --------------------------------------------------

    void checkBalance_data()
    {
        // Brackets are counted in the plain text of the line, quotes or not. In the rows that do
        // not balance, all brackets become blanks, not just the odd one: print("(") has one
        // opening bracket too many and loses all three.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << "x = 1" << "x = 1";
        QTest::newRow("nested") << "a[b(c)d]e" << "a[b(c)d]e";
        QTest::newRow("crossed") << "(]" << "  ";
        QTest::newRow("reversed") << ")(" << "  ";
        QTest::newRow("open") << "((" << "  ";
        QTest::newRow("inside literal counts") << "print(\"(\")" << "print \" \" ";
        QTest::newRow("missing close") << "liste = [1, 2)" << "liste =  1, 2 ";
        QTest::newRow("empty") << "" << "";
    }

    void checkBalance()
    {
        QFETCH(QString, line);
        QTEST(checkError::checkBalance(line), "expected");
        // Each bracket is replaced by one blank and not removed, so every other character keeps
        // its position.
        QCOMPARE(checkError::checkBalance(line).size(), line.size());
    }

    void token_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("expected");
        const QString q = "\"";
        // A literal is split into its opening quote, its text and its closing quote, so that the
        // text can be masked and put back on its own.
        QTest::newRow("string") << "print(\"Merhaba\")" << QStringList{"print", "(", q, "Merhaba", q, ")"};
        // One bracket is missing, so the balance step has blanked the other before the split, and
        // no bracket is left among the tokens.
        QTest::newRow("unbalanced") << "print(\"Merhaba\"" << QStringList{"print", q, "Merhaba", q};
        // The brackets balance here and stay. The quote that is never closed becomes a token by
        // itself, and the text after it is split as code.
        QTest::newRow("open literal") << "print(\"Merhaba)" << QStringList{"print", "(", q, "Merhaba", ")"};
        // The blank before an unclosed quote comes out as a token of its own, unlike the blanks
        // between other tokens.
        QTest::newRow("open literal blank") << "x = \"abc" << QStringList{"x", "=", " ", q, "abc"};
        QTest::newRow("bracket in literal") << "print(\":)\")" << QStringList{"print", q, ": ", q};
        QTest::newRow("blanked list") << "liste = [1, 2)" << QStringList{"liste", "=", "1", ",", "2"};
        // Leading blanks are a token when code follows. A line with only a comment gives the
        // comment alone, as the rows further down show.
        QTest::newRow("indent and comment") << "    toplam = a + b  # topla"
                                            << QStringList{"    ", "toplam", "=", "a", "+", "b", "# topla"};
        // single-quoted and prefixed literals are split like double-quoted
        // ones, so that the learner's text in them survives a fix
        QTest::newRow("other literals") << "print('a', f\"b\", \"\")"
                                        << QStringList{"print", "(", "'", "a", "'", ",", "f\"", "b", q, ",", "\"\"", ")"};
        QTest::newRow("single quotes") << "x = 'abc'" << QStringList{"x", "=", "'", "abc", "'"};
        QTest::newRow("f-string") << "print(f'Merhaba {ad}')"
                                  << QStringList{"print", "(", "f'", "Merhaba {ad}", "'", ")"};
        QTest::newRow("raw bytes") << "p = rb'\\d'" << QStringList{"p", "=", "rb'", "\\d", "'"};
        // An empty literal stays one token, as there is no text between its quotes to take out.
        QTest::newRow("empty single") << "x = ''" << QStringList{"x", "=", "''"};
        QTest::newRow("comment") << "# yorum" << QStringList{"# yorum"};
        QTest::newRow("indented comment") << "    # yorum" << QStringList{"# yorum"};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("blanks") << " \t " << QStringList{};
        // Only the outermost quote on each side is split off; the other two stay with the text.
        QTest::newRow("triple") << "s = \"\"\"abc\"\"\"" << QStringList{"s", "=", q, "\"\"abc\"\"", q};
        // The sign is a token apart from its number, so a step of -1 gives "-" and "1".
        QTest::newRow("minus") << "range(10, 0, -1)" << QStringList{"range", "(", "10", ",", "0", ",", "-", "1", ")"};
        // The digit 2 is not binary, so the number ends after 0b1 and the rest starts a new token.
        QTest::newRow("turkish name") << "sayı = 0b12" << QStringList{"sayı", "=", "0b1", "2"};
    }

    void token()
    {
        QFETCH(QString, line);
        QTEST(checkError::token(line), "expected");
    }

    // In the two bracket rows the balance step and the tokenizer disagree. The first counts
    // brackets in comments and texts, finds them paired and leaves them in place; the second
    // ignores those and is left with one that has no partner.
    void tokenRefuses_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("open triple") << "s = \"\"\"abc";
        QTest::newRow("bracket left open") << "x = (  # )";
        QTest::newRow("bracket closed twice") << "x = \"(\" + )";
        QTest::newRow("unknown coding") << "# coding: bilinmeyen";
    }

    void tokenRefuses()
    {
        QFETCH(QString, line);
        QVERIFY_EXCEPTION_THROWN(checkError::token(line), checkerror::TokenizeError);
    }

    // A token next to a quote is taken for the learner's text and masked as _STR_, unless it is a
    // known word. The name says "is", but the call returns the whole masked list.
    void isUserString()
    {
        Folder folder;
        folder.words("a.txt", "print\n(\n)\n");
        // The words of both files end in different ways: \r\n, \r, the Unicode line separator and
        // \n. All of them have to split words.
        folder.words("b.txt", "=\r\nlen\rmax\xe2\x80\xa8min\n");
        checkError c(folder.path());
        const QString q = "\"";
        // Merhaba stands between quotes and is no known word, so it is masked. The brackets touch
        // the quotes too but are known, so they stay.
        QCOMPARE(c.is_user_string({"print", "(", q, "Merhaba", q, ")"}),
                 QStringList({"print", "(", q, "_STR_", q, ")"}));
        QCOMPARE(c.is_user_string({"x", "=", q, "abc", q}), QStringList({"x", "=", q, "_STR_", q}));
        // the quote is not a known word here: neighbouring quotes mark each other
        QCOMPARE(c.is_user_string({q, "a", q, q, "b", q}), QStringList({q, "_STR_", "_STR_", "_STR_", "_STR_", q}));
        // known words stay, also next to a quote; words split at any line break
        QCOMPARE(c.is_user_string({q, "len", q, "max", "min", q}), QStringList({q, "len", q, "max", "min", q}));
        QCOMPARE(c.is_user_string({}), QStringList());
        // The set is the union of both files, without line ends and without an empty word.
        QCOMPARE(c.knownWords(), QSet<QString>({"print", "(", ")", "=", "len", "max", "min"}));
    }

    // Words are compared letter for letter. The file holds "print " with a trailing blank, so
    // "print" is not known and is masked beside the quote, while "If" is known just in that
    // spelling.
    void knownWordsAreExact()
    {
        Folder folder;
        folder.words("w.txt", "print \nIf\n");
        checkError c(folder.path());
        const QString q = "\"";
        QCOMPARE(c.is_user_string({"print", q, "If", q}), QStringList({"_STR_", q, "If", q}));
        QCOMPARE(c.is_user_string({"Print", q}), QStringList({"_STR_", q}));
    }

    // With no known words, whatever touches a quote is masked, brackets as well. The word print
    // escapes only because a bracket stands between it and the quote.
    void emptyWordFolder()
    {
        Folder folder;
        checkError c(folder.path());
        const QString q = "\"";
        QCOMPARE(c.is_user_string({"print", "(", q, "a", q, ")"}), QStringList({"print", "_STR_", q, "_STR_", q, "_STR_"}));
        // Nothing of the candidate is known, so each of its tokens gives way to what the learner
        // has there, even to a gap.
        QVERIFY(c.is_user_defined(al({"print", "x"}), al({"prnt", G})) == al({"prnt", G}));
    }

    void unreadableWordFile()
    {
        Folder folder;
        folder.words("w.txt", kBasicWords);
        QDir(folder.path()).mkpath("Data/Python_Words/alt");
        // The sub-folder is listed with the word files but cannot be read as one. The constructor
        // does not fail on it; the error comes when the words are first needed.
        checkError c(folder.path());
        QVERIFY_EXCEPTION_THROWN(c.is_user_string({"x"}), checkerror::FileReadError);
    }

    // The first list is the candidate's, the second the learner's, aligned to the same length. A
    // known word or a gap of the candidate stays; any other token is replaced by the learner's
    // token at that position.
    void isUserDefined()
    {
        Folder folder;
        folder.words("w.txt", "print\n(\n)\n-\n");
        checkError c(folder.path());
        const QString q = "\"";
        // The learner has lost both brackets. They come back from the candidate because they are
        // known words, while Dünya gives way to the mask of the learner's own text.
        QVERIFY(c.is_user_defined(al({"print", "(", q, "Dünya", q, ")"}), al({"print", G, q, "_STR_", q, G}))
                == al({"print", "(", q, "_STR_", q, ")"}));
        QVERIFY(c.is_user_defined({}, {}).empty());
        // a gap of the candidate is a gap, whatever the learner has there
        QVERIFY(c.is_user_defined(al({"print", G, "x"}), al({"prnt", "y", "x"})) == al({"print", G, "x"}));
        // a known minus sign of the candidate is taken like any known word
        QVERIFY(c.is_user_defined(al({"a", "-", "b"}), al({"a", G, "b"})) == al({"a", "-", "b"}));
    }

    // ---- joining ----------------------------------------------------------

    void strTrueData_data()
    {
        // An ordinary token is followed by one blank. A bracket or a quote takes away the blank
        // before it and adds none after it, and gaps add nothing.
        QTest::addColumn<AlignedList>("tokens");
        QTest::addColumn<QString>("expected");
        const QString q = "\"";
        QTest::newRow("call with string") << al({"print", "(", q, "{}", q, ")"}) << "print(\"{}\")";
        QTest::newRow("quote takes the space") << al({"x", "=", q, "{}", q}) << "x =\"{}\"";
        QTest::newRow("nested calls") << al({"print", "(", "len", "(", "x", ")", ")"}) << "print(len(x))";
        // The blank after the last token is not trimmed. That is why many expected lines further
        // down end in a blank.
        QTest::newRow("trailing space") << al({"x", "=", "5"}) << "x = 5 ";
        // a minus sign is kept (the old gap mark made this "a b ")
        QTest::newRow("minus kept") << al({"a", "-", "b"}) << "a - b ";
        QTest::newRow("gap dropped") << al({"a", G, "b", G}) << "a b ";
        QTest::newRow("bracket after bracket") << al({"f", "(", "g", "(", ")", ")"}) << "f(g())";
        QTest::newRow("bracket first") << al({"(", "x", ")"}) << "(x)";
        QTest::newRow("quote first") << al({q, "a", q}) << "\"a\"";
        // What counts is the last character: the literal ends in a quote, so no blank follows it.
        QTest::newRow("literal first") << al({"f\"b\"", "x"}) << "f\"b\"x ";
        QTest::newRow("single quotes take the space") << al({"x", "=", "'", "{}", "'"}) << "x ='{}'";
        QTest::newRow("f-string quotes") << al({"print", "(", "f\"", "{}", q, ")"}) << "print(f\"{}\")";
        // A token that ends in white space gets no further blank, whether it is a lone tab or "c"
        // with a tab behind it.
        QTest::newRow("tab and line feed") << al({"a", "\t", "b", "\n", "c\t", "d"}) << "a \tb \nc\td ";
        // An empty token still brings its blank, so the result begins with one.
        QTest::newRow("empty token") << al({"", "x"}) << " x ";
        QTest::newRow("nothing") << AlignedList{} << "";
        QTest::newRow("only gaps") << al({G, G}) << "";
    }

    void strTrueData()
    {
        QFETCH(AlignedList, tokens);
        QTEST(checkError::strTrueData(tokens), "expected");
    }

    // ---- ranking ----------------------------------------------------------

    void similarityCountsCodePoints()
    {
        // The matcher is built with one text and can then be compared with many, each given as a
        // pointer and a length.
        checkerror::RatcliffMatcher m(U"print(x)");
        const std::u32string exact = U"print(x)";
        QCOMPARE(m.matchedCharacters(exact.data(), exact.size()), 8);
        const std::u32string withEnd = U"print(x)\n";
        const auto s = m.similarity(withEnd.data(), withEnd.size());
        // The similarity is kept as two whole numbers: twice the matched characters, 2 * 8, over
        // the length of both texts, 8 + 9.
        QCOMPARE(s.twiceMatched, std::int64_t(16));
        QCOMPARE(s.totalLength, std::int64_t(17)); // distance 1/(2n+1)
        checkerror::RatcliffMatcher emoji(U"x = 😀");
        const std::u32string other = U"x = 😀\n";
        // The face counts as one character, so the lengths are 5 and 6. Counted in UTF-16 units
        // they would be 6 and 7, and the sum 13.
        QCOMPARE(emoji.similarity(other.data(), other.size()).totalLength, std::int64_t(11));
        checkerror::RatcliffMatcher empty(U"");
        const std::u32string none;
        // Two empty texts would give zero over zero; they count as equal. An empty text against
        // any other has nothing in common with it, hence distance 1.
        QCOMPARE(empty.similarity(none.data(), 0).distance(), 0.0);
        QCOMPARE(empty.similarity(withEnd.data(), withEnd.size()).distance(), 1.0);
    }

    // The matched counts equal those of the interpreter's difflib without
    // its junk heuristic, whose tie rules are the ones wanted here.
    void similarityAgreesWithDifflib()
    {
        std::vector<std::u32string> lines = seedLines();
        // These lines add what the seed may lack: letters outside ASCII, characters outside the
        // basic plane, and repeats that make several longest matches tie.
        lines.push_back(U"ağaç = \"çiçek\" + ğ\n");
        lines.push_back(U"x = 😀 + 😀😀\n");
        lines.push_back(U"aaaa bbbb aaaa\n");
        std::mt19937 random(11);
        nlohmann::json pairs = nlohmann::json::array();
        std::vector<std::pair<std::u32string, std::u32string>> cases;
        for (int k = 0; k < 1500; ++k) {
            std::u32string a = lines[random() % lines.size()];
            std::u32string b = lines[random() % lines.size()];
            // The second text plays the part of the learner's line, which has no line end; the
            // first keeps its own.
            if (!b.empty() && b.back() == U'\n')
                b.pop_back();
            // Every third query loses up to three characters, so that not only whole dataset lines
            // are compared. The erase stops by itself at the end of the text.
            if (k % 3 == 0 && b.size() > 3)
                b.erase(random() % b.size(), 1 + random() % 3);
            cases.emplace_back(a, b);
            pairs.push_back({checkerror::fromCodePoints(a).toStdString(), checkerror::fromCodePoints(b).toStdString()});
        }
        QProcess p;
        // The test needs this interpreter and fails if it cannot be started. All pairs go to one
        // process, since starting it 1500 times would be slow. Without autojunk=False, difflib
        // would ignore frequent characters in long texts and count differently.
        p.start("/usr/bin/python3",
                {"-I", "-X", "utf8", "-c",
                 "import sys, json, difflib\n"
                 "pairs = json.loads(sys.stdin.read())\n"
                 "print(json.dumps([sum(m.size for m in difflib.SequenceMatcher(None, a, b, autojunk=False)"
                 ".get_matching_blocks()) for a, b in pairs]))\n"});
        QVERIFY(p.waitForStarted());
        const std::string in = pairs.dump();
        p.write(in.data(), qint64(in.size()));
        // The script reads its input to the end before it computes, so it would wait for ever if
        // the channel stayed open.
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(60000));
        const auto expected = nlohmann::json::parse(p.readAllStandardOutput().toStdString());
        QCOMPARE(expected.size(), cases.size());
        for (size_t k = 0; k < cases.size(); ++k) {
            // The second text goes to the constructor and the first to the call, as in
            // SequenceMatcher(None, a, b). The order matters: when matches tie, swapping the texts
            // can change the count.
            checkerror::RatcliffMatcher m(cases[k].second);
            QVERIFY2(m.matchedCharacters(cases[k].first.data(), cases[k].first.size()) == expected[k].get<int>(),
                     qPrintable(checkerror::fromCodePoints(cases[k].first) + " | "
                                + checkerror::fromCodePoints(cases[k].second)));
        }
    }

    // Skipping by bounds changes nothing: the five nearest equal those of
    // the full sort, ties and repeated lines included.
    void pruningKeepsTheFullRanking()
    {
        std::vector<std::u32string> lines = seedLines();
        // Taken before the loop appends, so that variants are made from seed lines only and stay
        // within three edits of one.
        const size_t seeds = lines.size();
        std::mt19937 random(3);
        for (size_t k = 0; k < 4000; ++k) {
            std::u32string l = lines[random() % seeds];
            const int edits = int(random() % 4);
            for (int e = 0; e < edits && l.size() > 1; ++e) {
                // The position never reaches the last character, so a line end stays in place
                // however often the line is edited.
                const size_t at = random() % (l.size() - 1);
                if (random() % 2)
                    l.erase(at, 1);
                else
                    l.insert(at, 1, U"xyz(:\"ı"[random() % 7]);
            }
            lines.push_back(l);
        }
        // These add up how many lines were fully compared and how many were offered. Fewer than a
        // quarter may be compared; without that limit at the end, a version that skips nothing
        // would pass too.
        std::int64_t computed = 0, seen = 0;
        for (int q = 0; q < 60; ++q) {
            std::u32string query = lines[random() % lines.size()];
            if (!query.empty() && query.back() == U'\n')
                query.pop_back();
            // Every other query loses one character. The rest equal a line of the list but for its
            // end, so both exact and near hits are tried.
            if (q % 2 && query.size() > 2)
                query.erase(random() % query.size(), 1);
            checkerror::NearestLines fast(query, 5);
            for (const auto &l : lines)
                fast.add(l.data(), l.size());
            // The slow way, which ranks every line, serves as the measure for the fast one.
            const auto full = checkerror::nearestByFullSort(query, lines, 5);
            QCOMPARE(fast.nearest().size(), full.size());
            for (size_t i = 0; i < full.size(); ++i) {
                // Line and similarity are both compared, place by place, so a tie broken in
                // another order fails as well.
                QVERIFY(fast.nearest()[i].line == full[i].line);
                QVERIFY(checkerror::sameSimilarity(fast.nearest()[i].similarity, full[i].similarity));
            }
            computed += fast.computedCount();
            seen += fast.lineCount();
        }
        // and the bounds do skip most lines
        QVERIFY2(computed * 4 < seen, qPrintable(QString("%1 of %2").arg(computed).arg(seen)));
    }

    // The query matches "print(x)" fully, for distance 0. With a line end the distance is 1 -
    // 16/17 = 1/17, and for "print(y)\n" it is 1 - 14/17 = 3/17.
    void equalLineWithoutLineEndComesFirst()
    {
        checkerror::NearestLines n(U"print(x)", 5);
        for (const char32_t *l : {U"print(x)\n", U"a\n", U"print(x)", U"print(y)\n", U"b\n", U"print(x)\n"})
            n.add(l, std::char_traits<char32_t>::length(l));
        QVERIFY(n.nearest()[0].line == U"print(x)");
        QCOMPARE(n.nearest()[0].similarity.distance(), 0.0);
        QVERIFY(n.nearest()[1].line == U"print(x)\n");
        QVERIFY(n.nearest()[2].line == U"print(x)\n"); // a line seen twice counts twice
        QVERIFY(n.nearest()[3].line == U"print(y)\n");
    }

    void equalDistancesInCodePointOrder()
    {
        // U+FF21 sorts before U+1F600 by code point, after it by UTF-16 unit
        checkerror::NearestLines n(U"x = 1", 2);
        // The line expected first is added second, so the order in which lines arrive cannot be
        // what puts it there. Both match the four characters "x = " and tie at 1 - 8/11.
        for (const char32_t *l : {U"x = 😀\n", U"x = Ａ\n"})
            n.add(l, std::char_traits<char32_t>::length(l));
        QVERIFY(checkerror::sameSimilarity(n.nearest()[0].similarity, n.nearest()[1].similarity));
        QVERIFY(n.nearest()[0].line == U"x = Ａ\n");
    }

    void datasetTextReading()
    {
        // \r\n counts as one line end and a lone \r as one too, so "\n\r\r" makes three.
        QCOMPARE(checkerror::fromCodePoints(checkerror::decodeDatasetText("a\r\nb\rc\n\r\rd")),
                 QStringLiteral("a\nb\nc\n\n\nd"));
        // undecodable bytes are dropped, the rest of a broken sequence kept
        QCOMPARE(checkerror::fromCodePoints(checkerror::decodeDatasetText("pr\xffi\xe4nt\xe2\x82(\xf0\x9f\x98\x80)\xc3")),
                 QStringLiteral("print(\U0001F600)"));
        // The bad byte is dropped before line ends are converted: \r and \n then stand side by
        // side and become one line end, not two.
        QCOMPARE(checkerror::fromCodePoints(checkerror::decodeDatasetText("\r\xff\n")), QStringLiteral("\n"));
        std::vector<std::u32string> lines;
        // Each piece keeps its line end, an empty line comes as a lone "\n", and the last line
        // comes even without one.
        checkerror::forEachLine(U"a\n\nb", [&](const char32_t *b, size_t n) { lines.emplace_back(b, n); });
        QVERIFY(lines == std::vector<std::u32string>({U"a\n", U"\n", U"b"}));
    }

    // ---- whole suggestions on fixtures --------------------------------------

    void fiveLinesAreEnoughFourAreNot()
    {
        Folder folder;
        folder.words("w.txt", kBasicWords);
        folder.dataset("1.py", "print(x)\nprint(y)\r\n");
        // The \r in the middle ends a line, so this file has two, and the folder four in all.
        folder.dataset("2.py", "for i in range(3):\rx = 1\n");
        {
            const auto s = checkError(folder.path()).run({"prnt(x)"}, 0);
            QVERIFY(s.isEmpty());
        }
        // The fifth line arrives in a third file and without a line end. Lines are counted over
        // the whole folder, and the last one of a file counts like the others.
        folder.dataset("3.py", "y = 2");
        const auto s = checkError(folder.path()).run({"prnt(x)"}, 0);
        // The nearest line comes first, and the examples are shown without their line ends.
        QCOMPARE(s.examples, QStringList({"print(x)", "print(y)", "for i in range(3):", "x = 1", "y = 2"}));
        QCOMPARE(s.suggestedLine, QStringLiteral("print(x)"));
    }

    void indexOutsideTheLines()
    {
        Folder folder;
        folder.words("w.txt", kBasicWords);
        folder.dataset("1.py", "print(b)\nb\nc\nd\ne\n");
        checkError c(folder.path());
        // An index equal to the number of lines is already outside, as lines are counted from 0.
        QVERIFY(c.run({"a", "prnt(b)"}, 2).isEmpty());
        QVERIFY(c.run({"a", "prnt(b)"}, -1).isEmpty());
        QVERIFY(c.run({}, 0).isEmpty());
        QVERIFY(!c.run({"a", "prnt(b)"}, 1).isEmpty());
        // The checker keeps the index of its last run, here the one that gave a suggestion.
        QCOMPARE(c.line, 1);
    }

    void emptyLineGivesTheFirstLinesInTextOrder()
    {
        Folder folder;
        folder.words("w.txt", kBasicWords);
        folder.dataset("1.py", "f\nb\ne\na\nd\nc\n");
        // Nothing can match an empty line, so all six lines tie at the greatest distance. The
        // order of the texts then decides, and "f" is the one left out.
        const auto s = checkError(folder.path()).run({""}, 0);
        QCOMPARE(s.examples, QStringList({"a", "b", "c", "d", "e"}));
        QCOMPARE(s.suggestedLine, QString());
    }

    void equalProductsTakeTheNearerLine()
    {
        // "print(x)" and "int(x)" both score 55 against the learner's
        // "pint(x)", and either word is one slip away; "print(x)" is nearer.
        Folder folder;
        folder.words("w.txt", kBasicWords + "int\n");
        // The nearer line stands last in the file, so its place there cannot be what decides. It
        // holds all seven characters of pint(x) in order; int(x) holds just six.
        folder.dataset("1.py", "zzzz\nwwww\nqqqq\nint(x)\nprint(x)\n");
        // Each candidate matches the brackets and x and misses one word: 3 * 20 - 5 = 55 over four
        // positions, so the products tie.
        const auto s = checkError(folder.path()).run({"pint(x)"}, 0);
        QCOMPARE(s.examples.mid(0, 2), QStringList({"print(x)", "int(x)"}));
        QCOMPARE(s.suggestedLine, QStringLiteral("print(x)"));
    }

    // The best line that drops the learner's x is not offered; the next
    // candidate, which keeps it, is.
    void candidateThatDropsANameIsPassedOver()
    {
        Folder folder;
        folder.words("w.txt", kBasicWords);
        folder.dataset("1.py", "zzzz\nwwww\nqqqq\nprint(i)\nprint()\n");
        const auto s = checkError(folder.path()).run({"prnt(x)"}, 0);
        // print() is nearer only because it is shorter: both lines share the same six characters
        // with the learner's.
        QCOMPARE(s.examples.mid(0, 2), QStringList({"print()", "print(i)"}));
        // The i of the candidate is no known word, so the learner's x takes its place.
        QCOMPARE(s.suggestedLine, QStringLiteral("print(x)"));
    }

    // Every candidate turns the condition or is the line itself: no
    // suggested line, but the five examples all the same.
    void noCandidateKeepsTheMeaning()
    {
        Folder folder;
        // The comparison signs have to be known words. Otherwise the learner's own sign would
        // replace the candidate's, and the change of meaning would never arise.
        folder.words("w.txt", kBasicWords + "<\n>=\n>\n");
        folder.dataset("1.py", "if yas >= 18:\nif yas > 18:\nif a >= 18:\nif x >= 1:\nif yas < 18\n");
        checkError c(folder.path());
        // The nearest line is the learner's own, which is no suggestion, and the others bring in
        // another comparison.
        const auto refused = c.run({"if yas < 18"}, 0);
        QCOMPARE(refused.suggestedLine, QString());
        QCOMPARE(refused.examples,
                 QStringList({"if yas < 18", "if yas > 18:", "if yas >= 18:", "if a >= 18:", "if x >= 1:"}));
        // with a line that keeps the comparison among them, that one
        Folder other;
        other.words("w.txt", kBasicWords + "<\n>=\n>\n");
        other.dataset("1.py", "if yas >= 18:\nif x < 18:\nzzzz\nwwww\nqqqq\n");
        // The candidate has x where the learner has yas, and x is no known word, so yas is put
        // back. What is left of the change is the missing colon.
        QCOMPARE(checkError(other.path()).run({"if yas < 18"}, 0).suggestedLine, QStringLiteral("if yas < 18 : "));
    }

    void productsAtTheFloorGiveNoLine()
    {
        // 40 equal tokens and 360 gaps: score -1000, identity 0.1, product
        // exactly -100, which does not beat the floor.
        Folder folder;
        folder.words("w.txt", kBasicWords);
        // The matches bring 40 * 20 = 800 and the gaps cost 360 * 5 = 1800. The line is written
        // five times because fewer lines would give no suggestion for another reason.
        QByteArray line = QByteArray("a ").repeated(40) + "\n";
        folder.dataset("1.py", line.repeated(5));
        const auto s = checkError(folder.path()).run({QString("a ").repeated(400)}, 0);
        QCOMPARE(s.examples.size(), 5);
        // The example loses the blank at its end as well as the line end.
        QCOMPARE(s.examples[0], QString::fromLatin1(line.trimmed()));
        QCOMPARE(s.suggestedLine, QString());
    }

    void learnersTextsFillThePlaceholders_data()
    {
        QTest::addColumn<QString>("dataset");
        QTest::addColumn<QString>("learner");
        QTest::addColumn<QString>("expected");
        // The first text goes into the first pair of quotes and the second into the next. The
        // blank after the comma is gone because the quote that follows takes it.
        QTest::newRow("two texts in order") << "print(\"x\", \"y\")" << "prnt(\"a\", \"b\")" << "print(\"a\",\"b\")";
        QTest::newRow("same text twice") << "print(\"x\", \"y\")" << "prnt(\"a\", \"a\")" << "print(\"a\",\"a\")";
        // The text equals the variable's name. The name must stay a name, and the text must return
        // to its quotes.
        QTest::newRow("text equal to a name") << "isim = input(\"Ad\")" << "isim = imput(\"isim\")"
                                              << "isim = input(\"isim\")";
        // braces of the learner's text are not placeholders
        QTest::newRow("braces in a text") << "print(\"x\", \"y\")" << "prnt(\"{}\", \"b\")" << "print(\"{}\",\"b\")";
        // Braces in the code of the line are tokens like others and must not be filled with a
        // text. The blank between them comes from the joining rules.
        QTest::newRow("braces of the candidate") << "print({})" << "prnt({})" << "print({ })";
        QTest::newRow("minus sign kept") << "print(a - b)" << "prnt(a -  b)" << "print(a - b)";
        // The suggested line comes without the learner's indentation; a caller that puts it into a
        // file has to add that itself.
        QTest::newRow("no indentation") << "print(x)" << "        prnt(x)" << "print(x)";
    }

    void learnersTextsFillThePlaceholders()
    {
        QFETCH(QString, dataset);
        QFETCH(QString, learner);
        Folder folder;
        folder.words("w.txt", kBasicWords);
        // Four lines of one repeated letter make up the five that are needed and share next to
        // nothing with the learner's lines, so the dataset line of the row is the nearest.
        folder.dataset("1.py", dataset.toUtf8() + "\nzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz\nwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww\n"
                                                  "qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq\njjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjj\n");
        const auto s = checkError(folder.path()).run({"x = 1", learner}, 1);
        // Makes sure the row tests what it is meant to: the suggestion was built with the dataset
        // line of the row as the nearest.
        QCOMPARE(s.examples.value(0), dataset);
        QTEST(s.suggestedLine, "expected");
    }

    // The text is replaced wherever its letters occur, also inside names. This affects which lines
    // are near, so a short text such as "a" can reorder the examples.
    void learnersTextsAreMaskedForTheDistance()
    {
        // With a as the learner's text the line is compared as
        // prnt("_STR_" + n_STR_me): that dataset line is the nearest, one
        // letter away, before the learner's own text.
        Folder folder;
        folder.words("w.txt", kBasicWords);
        folder.dataset("1.py", "print(\"a\" + name)\nprint(\"b\" + name)\nx\ny\nz\nprint(\"_STR_\" + n_STR_me)");
        const auto s = checkError(folder.path()).run({"prnt(\"a\" + name)"}, 0);
        QCOMPARE(s.examples.value(0), QStringLiteral("print(\"_STR_\" + n_STR_me)"));
    }

    void missingOrUnreadableFolders()
    {
        Folder folder;
        folder.words("w.txt", kBasicWords);
        folder.dataset("1.py", "print(x)\nprint(y)\nprint(z)\nprint(w)\nprint(v)\n");
        // Shows that the folder gives a suggestion as it stands, so the empty results below are
        // due to what each line takes away or adds.
        QVERIFY(!checkError(folder.path()).run({"prnt(x)"}, 0).isEmpty());
        // In turn both folders are missing, then the words, then the dataset. The missing folder
        // gives an empty result, not an exception.
        QVERIFY(checkError(folder.path() + "/yok").run({"prnt(x)"}, 0).isEmpty());
        QVERIFY(checkError(folder.path() + "/Data/CodeDataset", folder.path() + "/yok").run({"prnt(x)"}, 0).isEmpty());
        QVERIFY(checkError(folder.path() + "/yok", folder.path() + "/Data/Python_Words").run({"prnt(x)"}, 0).isEmpty());
        // a sub-folder among the dataset files cannot be read as a file
        QDir(folder.path()).mkpath("Data/CodeDataset/alt");
        QVERIFY(checkError(folder.path()).run({"prnt(x)"}, 0).isEmpty());
        // Removed first, so that the last check fails on the word folder alone and not still on
        // the dataset.
        QDir(folder.path()).rmdir("Data/CodeDataset/alt");
        QDir(folder.path()).mkpath("Data/Python_Words/alt");
        // Reading the words throws here, as an earlier test shows; run() turns that into an empty
        // result.
        QVERIFY(checkError(folder.path()).run({"prnt(x)"}, 0).isEmpty());
    }

    void refusedLinesGiveNoSuggestion()
    {
        Folder folder;
        folder.words("w.txt", kBasicWords);
        folder.dataset("1.py", "print(x)\nprint(y)\nprint(z)\nprint(w)\nprint(v)\n");
        // The learner's own line has a text over several lines that is left open, which the
        // tokenizer refuses. run() answers with nothing instead of passing the exception on.
        QVERIFY(checkError(folder.path()).run({"s = \"\"\"abc"}, 0).isEmpty());
        // one of the five nearest lines is refused
        folder.dataset("2.py", "s = '''abc\n");
        QVERIFY(checkError(folder.path()).run({"s = '''abc'''"}, 0).isEmpty());
    }

    void defaultFolderIsTheProgramFolder()
    {
        // Set up before the checker, because the constructor without arguments looks up the
        // program folder and lists the files there.
        TempProgramDir dir({"Data"});
        checkError c;
        QVERIFY(c.dataSetFile.size() >= 30);
        QVERIFY(c.keywordFile.size() >= 3);
        // The lists of files are filled by the constructor, but the learner's text arrives only
        // with run().
        QVERIFY(c.text.isEmpty());
        const auto s = c.run({"x = 1", "prnt(x)"}, 1);
        QCOMPARE(s.suggestedLine, QStringLiteral("print(x)"));
        QCOMPARE(s.examples.size(), 5);
    }

    // ---- the seed dataset -------------------------------------------------

    // Python's parser decides whether a built line is a fix at all.
    void statementParses_data()
    {
        // The line is judged as one statement torn from its surroundings. A head needs no body,
        // and elif, else, except and finally pass without the statement they belong to.
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("parses");
        QTest::newRow("call") << "print(x)" << true;
        QTest::newRow("loop head") << "while sayac < 10 : " << true;
        // Such lines can arise when a candidate has a gap where the learner's list should stand,
        // so the parser has to catch them.
        QTest::newRow("loop head without iterable") << "for sayi in : " << false;
        QTest::newRow("elif") << "elif x > 3 : " << true;
        QTest::newRow("elif without operand") << "elif x > : " << false;
        QTest::newRow("else") << "else : " << true;
        QTest::newRow("except") << "except ValueError: " << true;
        QTest::newRow("finally") << "finally:" << true;
        QTest::newRow("head with comment") << "if a:  # koşul" << true;
        // Python refuses this only at the top level of a file, and the single line cannot show
        // whether a function surrounds it.
        QTest::newRow("return outside a function") << "return toplam " << true;
        QTest::newRow("assignment without target") << "= toplam / len(notlar)" << false;
        QTest::newRow("unclosed quote") << "print(')" << false;
        // Only the body may be missing; the colon is part of the head itself.
        QTest::newRow("no head without colon") << "for i in range(5)" << false;
    }
    void statementParses()
    {
        QFETCH(QString, line);
        QTEST(checkError::statementParses(line), "parses");
    }

    // A built line that does not parse is not offered; the examples are.
    void refusedSuggestionIsNotOffered()
    {
        const QString data = TempProgramDir::buildProgramDir() + "/Data";
        checkError c(data + "/CodeDataset", data + "/Python_Words");
        const auto s = c.run({"elif x > 3"}, 0);
        // The parser's refusal takes away the line alone and leaves the five examples.
        QCOMPARE(s.suggestedLine, QString());
        QCOMPARE(s.examples.size(), 5);
    }

    // What a built line does to the learner's, position by position (the
    // learner's aligned tokens against the built ones; "~" is a gap).
    void changeOf_data()
    {
        QTest::addColumn<QString>("learner");
        QTest::addColumn<QString>("built");
        QTest::addColumn<int>("change");
        // The values go through the table as int, so that the enum needs no registration with Qt's
        // type system.
        const int same = int(checkError::LineChange::Same), fix = int(checkError::LineChange::Fix),
                  other = int(checkError::LineChange::OtherMeaning);
        // Both sides are split at single blanks and compared token by token, so how the line was
        // spaced plays no part.
        QTest::newRow("blanks only") << "print ( x )" << "print ( x )" << same;
        // A word that is not known may become a known one if it is only a slip away: a letter
        // missing, a capital, or two letters swapped.
        QTest::newRow("misspelt call") << "prnt ( x )" << "print ( x )" << fix;
        QTest::newRow("capital letter") << "Print ( x )" << "print ( x )" << fix;
        QTest::newRow("two letters swapped") << "whlie x < 3 :" << "while x < 3 :" << fix;
        // A gap on the learner's side means something was added. A colon at the end, a missing
        // closing bracket or a comma between two values only completes the line.
        QTest::newRow("colon added") << "if yas < 18 ~" << "if yas < 18 :" << fix;
        QTest::newRow("bracket added") << "print ( x ~" << "print ( x )" << fix;
        QTest::newRow("comma added") << "print ( _STR_ ~ x )" << "print ( _STR_ , x )" << fix;
        // An "=" in a condition can only have meant "==". Outside a condition it is a proper
        // assignment, and turning it into ">=" is a guess even inside one; the rows below refuse
        // both.
        QTest::newRow("assignment in a condition") << "if x = 5 :" << "if x == 5 :" << fix;
        // A pair round the whole condition may go, as the condition stays the same without it.
        QTest::newRow("brackets round a condition") << "while ( x < 3 ) :" << "while ~ x < 3 ~ :" << fix;
        QTest::newRow("operator between operands") << "f = a ~ b" << "f = a - b" << fix;
        QTest::newRow("in of a loop head") << "for i ~ range ( 5 ) :" << "for i in range ( 5 ) :" << fix;
        // Each side is a valid line on its own, so nothing shows that the learner meant the other
        // one.
        QTest::newRow("comparison turned") << "if yas < 18 ~" << "if yas >= 18 :" << other;
        QTest::newRow("operands swapped") << "if a < b :" << "if b < a :" << other;
        QTest::newRow("equality turned") << "while x != 0 :" << "while x == 0 :" << other;
        QTest::newRow("assignment made a comparison") << "x = 5" << "x == 5" << other;
        QTest::newRow("assignment made another comparison") << "if x = 5 :" << "if x >= 5 :" << other;
        QTest::newRow("number changed") << "print ( 5 )" << "print ( 3 )" << other;
        // What the learner wrote in quotes, and each number, has to come through unchanged.
        QTest::newRow("text changed") << "print ( \" _STR_ \" )" << "print ( \" print \" )" << other;
        QTest::newRow("text added") << "print ( ~ ~ x )" << "print ( \"\" , x )" << other;
        // A gap on the built side means something of the learner's was lost: here a call, then a
        // name, then an index.
        QTest::newRow("call dropped") << "d = open ( _STR_ )" << "d = ~ ~ _STR_ ~" << other;
        QTest::newRow("name dropped") << "x = s [ i + 1 ]" << "x = s [ ~ ~ 1 ]" << other;
        QTest::newRow("index dropped") << "print ( s [ 5 ] )" << "print ( s ~ ~ ~ )" << other;
        // Both words are known, so neither is a misspelling of the other, however close they are.
        QTest::newRow("return made print") << "return x" << "print x" << other;
        QTest::newRow("if made elif") << "if x :" << "elif x :" << other;
        QTest::newRow("keyword added") << "if ~ x :" << "if not x :" << other;
        QTest::newRow("operator changed") << "k = a % b" << "k = a * b" << other;
        // With no value on its left the sign is not a missing operator between two operands, as it
        // is in "a ~ b".
        QTest::newRow("operator after a keyword") << "return ~ a" << "return * a" << other;
        QTest::newRow("colon inside") << "s [ ~ 3 ]" << "s [ : 3 ]" << other;
        QTest::newRow("comma before a bracket") << "print ( x ~ )" << "print ( x , )" << other;
        QTest::newRow("known word for another") << "print ( x )" << "input ( x )" << other;
        // The word is unknown, but too far from print to be a slip of it.
        QTest::newRow("far from the word") << "yazdir ( x )" << "print ( x )" << other;
        // A new pair round a + b would change what is multiplied by c. A pair round the whole
        // value changes nothing but was not missing either, so it is refused as well.
        QTest::newRow("pair round a part") << "s = ~ a + b ~ * c" << "s = ( a + b ) * c" << other;
        QTest::newRow("pair round the whole value") << "s = ~ a + b ~" << "s = ( a + b )" << other;
        // Inside the brackets of a call "=" names an argument; the condition begins outside them.
        QTest::newRow("keyword argument made a comparison") << "if f ( x = 1 ) ~" << "if f ( x == 1 ) :" << other;
        QTest::newRow("bracket dropped") << "print ( ( x )" << "print ( ~ x )" << other;
        // Two brackets are open and only one is closed, so the built line is still unfinished. The
        // row below closes both and is a fix.
        QTest::newRow("closing bracket at the end") << "print ( f ( x ~" << "print ( f ( x )" << other;
        QTest::newRow("both closing brackets at the end") << "print ( f ( x ~ ~" << "print ( f ( x ) )" << fix;
        QTest::newRow("closing bracket before a colon") << "if ( a ~ :" << "if ( a ) :" << fix;
        // Empty brackets are added only after a known word that ends the line. In the middle, or
        // after a name of the learner's, a call would be an invention.
        QTest::newRow("call brackets after a known word") << "Print ~ ~" << "print ( )" << fix;
        QTest::newRow("call brackets in the middle") << "x = len ~ ~ + 1" << "x = len ( ) + 1" << other;
        QTest::newRow("call brackets after a learner's name") << "return x ~ ~" << "return x ( )" << other;
        // Brackets may be put round everything that follows a known word up to the end of the
        // line. The rows below refuse them after a learner's name and round only a part of the
        // rest.
        QTest::newRow("known call round the rest") << "print ~ _STR_ , x ~" << "print ( _STR_ , x )" << fix;
        QTest::newRow("known call round the value") << "y = len ~ x ~" << "y = len ( x )" << fix;
        QTest::newRow("learner's call round the value") << "y = a ~ b ~" << "y = a ( b )" << other;
        QTest::newRow("known call round a part") << "print ~ x ~ + 1" << "print ( x ) + 1" << other;
    }
    void changeOf()
    {
        QFETCH(QString, learner);
        QFETCH(QString, built);
        // Splits at each single blank, so the two texts of a row must have the same number of
        // parts for their positions to face each other.
        auto aligned = [](const QString &text) {
            AlignedList l;
            for (const QString &t : text.split(' '))
                l.push_back(t == "~" ? G : AlignedToken(t));
            return l;
        };
        // changeOf() takes the known words from its caller, so the set is built here and no folder
        // is needed. Names such as x and the mark _STR_ are not in it, and that makes them the
        // learner's.
        QSet<QString> words;
        for (const QByteArray &w : (kBasicWords + "while\nelif\nnot\nreturn\nopen\nlen\n<\n>=\n!=\n%\n*\n[\n]\n")
                                       .split('\n'))
            words.insert(QString::fromUtf8(w));
        QTEST(int(checkError::changeOf(aligned(learner), aligned(built), words)), "change");
    }

    // A correct line that failed when run (the body of an if left
    // unindented, a division by zero) gets no suggested line: the line
    // itself, blanks aside, is none, and any other line would change it.
    // The examples stay.
    void lineItselfIsNoSuggestion()
    {
        const QString data = TempProgramDir::buildProgramDir() + "/Data";
        // The folders are named one by one, which lets the shipped data be used without setting up
        // a program folder first.
        checkError c(data + "/CodeDataset", data + "/Python_Words");
        // Each line parses by itself; what went wrong lies in the lines above it or in the values
        // at run time. The third text is the failing line alone, with blanks in front that must
        // not count as a difference.
        for (const auto &[text, line] : {std::pair<QStringList, int>{{"yas = 12", "if yas > 10:", "print(\"büyük\")"}, 2},
                                         {{"a = 1", "b = 0", "print(a / b)"}, 2},
                                         {{"    print(a / b)"}, 0}}) {
            const auto s = c.run(text, line);
            QVERIFY2(s.suggestedLine.isEmpty(), qPrintable(s.suggestedLine));
            QCOMPARE(s.examples.size(), 5);
        }
    }

    // The corpus of learner lines the line-fix benchmark measures: no
    // suggestion offered is other than the right fix, and the lines fixed
    // stay fixed.
    void learnerCorpusGetsNoWrongSuggestion()
    {
        const QString data = TempProgramDir::buildProgramDir() + "/Data";
        QFile f(TempProgramDir::sourceDir() + "/tools/linefix_bench/corpus.tsv");
        QVERIFY(f.open(QIODevice::ReadOnly));
        // White space is taken out of both sides, since the joining rules space a line
        // differently: "if x == 5 : " and "if x == 5:" are the same fix.
        auto bare = [](QString s) { return s.remove(QRegularExpression("\\s")); };
        int fixed = 0, withFix = 0, withoutFix = 0;
        QStringList wrong;
        for (const QString &row : QString::fromUtf8(f.readAll()).split('\n')) {
            // Empty rows and rows that start with # carry no case.
            if (row.isEmpty() || row.startsWith('#'))
                continue;
            // the lines of the learner's file before the failing one end with "⏎"
            const QStringList file = row.section('\t', 0, 0).split(QChar(0x23CE));
            // The second column holds the right fix and is empty for a line that should get none.
            // The failing line is the last part of the first column, so its index is file.size() -
            // 1.
            const QString line = file.last(), right = row.section('\t', 1);
            (right.isEmpty() ? withoutFix : withFix) += 1;
            // A new checker for each row, so nothing kept from one learner's file can help or harm
            // the next.
            const QString offered =
                checkError(data + "/CodeDataset", data + "/Python_Words").run(file, file.size() - 1).suggestedLine;
            // Offering nothing is never counted as wrong, but a line with a fix then does not
            // count as fixed either.
            if (offered.isEmpty())
                continue;
            // For a line that should get no fix, whatever is offered is wrong.
            if (!right.isEmpty() && bare(offered) == bare(right))
                ++fixed;
            else
                wrong << line + " -> " + offered;
        }
        // All wrong lines are gathered first and shown together, so that one run names each of
        // them.
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
        // Guards against a corpus that has shrunk: with few rows left, the checks around it would
        // mean little.
        QVERIFY2(withFix >= 55 && withoutFix >= 25, qPrintable(QString("%1 %2").arg(withFix).arg(withoutFix)));
        QVERIFY2(fixed >= 58, qPrintable(QString::number(fixed)));
        qInfo("%d of %d lines with a fix fixed; no wrong suggestion on %d lines", fixed, withFix, withFix + withoutFix);
    }

    // Each line is a file of its own, so no other line can mark a word as the learner's name. The
    // expected texts include the blanks the joining rules leave, such as the one after a final
    // colon or word.
    void misspeltLearnerLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("misspelt print") << "prnt(x)" << "print(x)";
        // The word alone gets its capital mended and its call brackets added, two changes on one
        // line.
        QTest::newRow("bare Print") << "Print" << "print()";
        QTest::newRow("capital Print") << "Print(\"Merhaba Dünya\")" << "print(\"Merhaba Dünya\")";
        QTest::newRow("missing colon") << "for i in range(10)" << "for i in range(10): ";
        QTest::newRow("assignment for comparison") << "if x = 5:" << "if x == 5 : ";
        QTest::newRow("missing closing bracket") << "print(\"Merhaba Dünya\"" << "print(\"Merhaba Dünya\")";
        QTest::newRow("missing bracket with name") << "print(\"Toplam:\", toplam" << "print(\"Toplam:\", toplam)";
        // The indentation is not part of the result here either.
        QTest::newRow("indented") << "    prnt(x)" << "print(x)";
        QTest::newRow("misspelt while") << "whlie sayac < 10:" << "while sayac < 10 : ";
        QTest::newRow("def without colon") << "def topla(a, b)" << "def topla(a , b): ";
        QTest::newRow("misspelt input") << "isim = imput(\"Adınız: \")" << "isim = input(\"Adınız: \")";
        // The dot is an ordinary token when the line is joined, so blanks stand on both sides of
        // it.
        QTest::newRow("misspelt method") << "meyveler.apend(\"kiraz\")" << "meyveler . append(\"kiraz\")";
        QTest::newRow("misspelt else") << "els:" << "else : ";
        QTest::newRow("misspelt return") << "retrun toplam" << "return toplam ";
        QTest::newRow("misspelt import") << "improt math" << "import math ";
        QTest::newRow("minus kept") << "prnt(x - 1)" << "print(x - 1)";
        // The two blanks show where a sign is missing, but not which one; the nearest lines of the
        // dataset settle it.
        QTest::newRow("missing minus") << "fark = a  b" << "fark = a - b ";
        QTest::newRow("negative step kept") << "for i in range(10, 0, -1)" << "for i in range(10 , 0 , - 1): ";
        QTest::newRow("single-quoted text kept") << "prnt('Merhaba')" << "print('Merhaba')";
        QTest::newRow("f-string kept") << "prnt(f\"Merhaba {ad}\")" << "print(f\"Merhaba {ad}\")";
        QTest::newRow("for without colon") << "for sayi in sayilar" << "for sayi in sayilar : ";
        QTest::newRow("misspelt elif") << "elfi x > 3:" << "elif x > 3 : ";
        QTest::newRow("misspelt esle") << "esle:" << "else : ";
        QTest::newRow("while without colon") << "while sayac < 10" << "while sayac < 10 : ";
        // Two changes are made at once: the word is mended, and the pair round the condition goes,
        // as the candidate has none.
        QTest::newRow("misspelt whlie with bracket") << "whlie (sayac < 10):" << "while sayac < 10 : ";
        QTest::newRow("if without colon") << "if sayi > 0" << "if sayi > 0 : ";
        QTest::newRow("misspelt append") << "liste.apend(5)" << "liste . append(5)";
        QTest::newRow("misspelt append of a name") << "sayilar.apend(sayi)" << "sayilar . append(sayi)";
        QTest::newRow("misspelt len") << "print(lenn(liste))" << "print(len(liste))";
        QTest::newRow("misspelt range") << "for i in rang(5):" << "for i in range(5): ";
        QTest::newRow("misspelt int input") << "sayi = int(inpt(\"Sayı: \"))" << "sayi = int(input(\"Sayı: \"))";
        QTest::newRow("misspelt def") << "dfe selamla(ad):" << "def selamla(ad): ";
        QTest::newRow("misspelt upper") << "print(ad.uper())" << "print(ad . upper())";
        QTest::newRow("missing closing bracket of input") << "ad = input(\"Adın: \"" << "ad = input(\"Adın: \")";
        QTest::newRow("misspelt break") << "brek" << "break ";
        // true is a valid name in Python, but no line of this one-line file gives it a value, so
        // it passes for a slip.
        QTest::newRow("misspelt True") << "while true:" << "while True : ";
        QTest::newRow("misspelt random") << "sayi = random.randit(1, 10)" << "sayi = random . randint(1 , 10)";
        QTest::newRow("misspelt lower") << "cevap = cevap.lowr()" << "cevap = cevap . lower()";
        QTest::newRow("misspelt sum") << "toplam = summ(notlar)" << "toplam = sum(notlar)";
        QTest::newRow("misspelt print of f-string") << "pirnt(f'Toplam: {toplam}')" << "print(f'Toplam: {toplam}')";
        QTest::newRow("misspelt else after if") << "else" << "else : ";
    }

    void misspeltLearnerLines()
    {
        QFETCH(QString, line);
        const QString data = TempProgramDir::buildProgramDir() + "/Data";
        checkError c(data + "/CodeDataset", data + "/Python_Words");
        const auto s = c.run({line}, 0);
        // Checked first, so that a missing dataset shows as missing examples and not as a wrong
        // suggestion.
        QCOMPARE(s.examples.size(), 5);
        QTEST(s.suggestedLine, "expected");
    }

    // ---- what a suggestion may change ---------------------------------------

    // The suggestion for the failing line of a learner's file, against a
    // dataset whose nearest line changes what the line means. Each row is
    // the smallest file and dataset that show one way of changing it; the
    // other dataset lines are far from every failing line. "" is no
    // suggested line: the five examples come all the same.
    void meaningIsKept_data()
    {
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<int>("failing");
        QTest::addColumn<QByteArray>("dataset");
        QTest::addColumn<QString>("expected");
        // a name of the learner's file is no misspelling of a known word
        QTest::newRow("name assigned in the file") << QStringList{"ort = toplam / 3", "print(ort)"} << 1
                                                   << QByteArray("print(ord)\n") << "";
        QTest::newRow("name only read elsewhere") << QStringList{"print(ort)", "yaz(ort)"} << 0
                                                  << QByteArray("print(ord)\n") << "";
        // The parameter makes ort a name of the file, though no line assigns to it.
        QTest::newRow("parameter of the function") << QStringList{"def goster(ort):", "    print(ort)"} << 1
                                                   << QByteArray("print(ord)\n") << "";
        // A one-line file: the failing line itself gives top its value, and that is enough to keep
        // it from being read as a misspelt pop.
        QTest::newRow("name assigned on the line itself") << QStringList{"top = top + sayi"} << 0
                                                          << QByteArray("pop = pop + sayi\n") << "";
        QTest::newRow("name assigned above") << QStringList{"top = 0", "for sayi in sayilar:", "    top = top + sayi"}
                                             << 2 << QByteArray("pop = pop + sayi\n") << "";
        // The missing colon is lost with it: the only candidate near enough also turns liste into
        // list, and a line is taken whole or not at all.
        QTest::newRow("list of the file") << QStringList{"liste = [3, 1, 2]", "for i in liste"} << 1
                                          << QByteArray("for i in list:\n") << "";
        // ... while a misspelling that is no name of the file is still mended
        QTest::newRow("misspelt call in a file with names") << QStringList{"x = 5", "prnt(x)"} << 1
                                                            << QByteArray("print(x)\n") << "print(x)";
        // The same letters inside quotes are text, so prnt is still open to correction.
        QTest::newRow("name in a text elsewhere is no name") << QStringList{"yaz(\"prnt\")", "prnt(x)"} << 1
                                                             << QByteArray("print(x)\n") << "print(x)";
        // brackets only where one is missing
        QTest::newRow("pair round a part of a balanced line") << QStringList{"sonuc = a + b * c"} << 0
                                                              << QByteArray("sonuc = (a + b) * c\n") << "";
        // One bracket is missing, but the candidate closes f( after a. That would take g(b) out of
        // the call, so it is refused although the brackets then balance.
        QTest::newRow("closing bracket before the end") << QStringList{"x = f(a, g(b)"} << 0
                                                        << QByteArray("x = f(a), g(b)\n") << "";
        // The missing bracket could stand after b or after c, with different results, so the
        // candidate's choice is not taken.
        QTest::newRow("closing bracket inside an open pair") << QStringList{"sonuc = (a + b * c"} << 0
                                                             << QByteArray("sonuc = (a + b) * c\n") << "";
        // The bracket is added at the end, and the learner's own text replaces the one in the
        // dataset line.
        QTest::newRow("missing closing bracket") << QStringList{"print(\"Toplam:\", toplam"} << 0
                                                 << QByteArray("print(\"Sonuç:\", toplam)\n")
                                                 << "print(\"Toplam:\", toplam)";
        QTest::newRow("missing closing bracket of two") << QStringList{"print(len(x)"} << 0
                                                        << QByteArray("print(len(x))\n") << "print(len(x))";
        // One bracket is unmatched, so both count as missing for the alignment and come back from
        // the candidate.
        QTest::newRow("missing opening bracket") << QStringList{"print x)"} << 0 << QByteArray("print(x)\n")
                                                 << "print(x)";
        // The "=" of a named argument stays as it is while the missing bracket is added. The
        // blanks round it come from joining.
        QTest::newRow("open call with a keyword argument") << QStringList{"prnt(x, sep=y"} << 0
                                                           << QByteArray("print(x, sep=y)\n") << "print(x , sep = y)";
        // a bracket inside the learner's text stays in the text
        QTest::newRow("bracket in a text of an open call") << QStringList{"print(\"(1) Başla\""} << 0
                                                           << QByteArray("print(\"a\")\n") << "print(\"(1) Başla\")";
        // "=" becomes "==" at the top level of a condition only
        QTest::newRow("keyword argument in a condition") << QStringList{"if kontrol(x=1)"} << 0
                                                         << QByteArray("if kontrol(x == 1):\n") << "";
        // The same change as in the row above, but outside all brackets, where it is a fix.
        QTest::newRow("assignment in a condition") << QStringList{"if x = 1:"} << 0 << QByteArray("if x == 1:\n")
                                                   << "if x == 1 : ";
    }

    void meaningIsKept()
    {
        QFETCH(QStringList, file);
        QFETCH(int, failing);
        QFETCH(QByteArray, dataset);
        Folder folder;
        // The added words make the wrong corrections possible. If ord or pop were unknown here,
        // the learner's own token would replace them, and the rows would pass without testing the
        // rule.
        folder.words("w.txt", kBasicWords + "ord\npop\nlist\nlen\nreturn\n*\n");
        folder.dataset("1.py", dataset + "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz\nwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww\n"
                                         "qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq\njjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjj\n");
        const auto s = checkError(folder.path()).run(file, failing);
        QCOMPARE(s.examples.size(), 5);
        // Holds the row to its purpose: the line that would change the meaning really is the
        // nearest one.
        QCOMPARE(s.examples.value(0), QString::fromUtf8(dataset.left(dataset.indexOf('\n'))));
        QTEST(s.suggestedLine, "expected");
    }

    // Which names count as the learner's own for the failing line: those
    // of the code of the other lines, and those the failing line binds.
    void learnersNames_data()
    {
        // A name that counts as the learner's is not mended into a known word. The table therefore
        // guards both sides: missing a name leads to a wrong fix, and finding one too many blocks
        // a right one.
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<int>("failing");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("learners");
        // Any use in the code of another line is enough, be it a value, a named argument or an
        // attribute.
        QTest::newRow("assigned elsewhere") << QStringList{"ort = 5", "print(ort)"} << 1 << "ort" << true;
        QTest::newRow("read elsewhere") << QStringList{"print(ort)", "x = ort + 1"} << 0 << "ort" << true;
        QTest::newRow("keyword argument elsewhere") << QStringList{"f(ort=1)", "print(ort)"} << 1 << "ort" << true;
        QTest::newRow("attribute elsewhere") << QStringList{"o.ort = 1", "print(ort)"} << 1 << "ort" << true;
        // A name that is only read on the failing line may itself be the slip, so it does not
        // count.
        QTest::newRow("read on the failing line only") << QStringList{"print(ort)"} << 0 << "ort" << false;
        // Texts and comments are no code, so names in them prove nothing.
        QTest::newRow("in a text elsewhere") << QStringList{"print(\"ort\")", "print(ort)"} << 1 << "ort" << false;
        QTest::newRow("in a comment elsewhere") << QStringList{"x = 1  # ort", "print(ort)"} << 1 << "ort" << false;
        // The braces of an f-string hold code, so ort counts here, while the words outside the
        // braces are plain text.
        QTest::newRow("in an f-string's braces") << QStringList{"print(f\"{ort:.2f}\")", "print(ort)"} << 1 << "ort"
                                                 << true;
        QTest::newRow("in an f-string's text") << QStringList{"print(f\"ort {x}\")", "print(ort)"} << 1 << "ort"
                                               << false;
        // The second line looks like code by itself. The lines have to be read as one text to see
        // that it lies between the triple quotes.
        QTest::newRow("in a text over lines") << QStringList{"s = \"\"\"", "ort", "\"\"\"", "print(ort)"} << 3
                                              << "ort" << false;
        QTest::newRow("after a text over lines") << QStringList{"s = '''a", "b'''; ort = 1", "print(ort)"} << 2
                                                 << "ort" << true;
        // The letters before the quote belong to the literal and are no name.
        QTest::newRow("prefix of a text") << QStringList{"print(rb'x')", "rb(x)"} << 1 << "rb" << false;
        // top gets its value on this line and is therefore the learner's; sayi is only read and
        // could be misspelt.
        QTest::newRow("assignment target") << QStringList{"top = top + sayi"} << 0 << "top" << true;
        QTest::newRow("read in an assignment") << QStringList{"top = top + sayi"} << 0 << "sayi" << false;
        // The value goes into an element of what the call returns, so lst itself gets none and may
        // still be a misspelt word.
        QTest::newRow("call before an assignment") << QStringList{"lst(x)[0] = 1"} << 0 << "lst" << false;
        QTest::newRow("augmented assignment") << QStringList{"top += sayi"} << 0 << "top" << true;
        // The head lacks its colon, yet its target is found. Names have to be read from lines that
        // do not parse, as those are the ones being mended.
        QTest::newRow("loop target") << QStringList{"for i in liste"} << 0 << "i" << true;
        QTest::newRow("loop's list") << QStringList{"for i in liste"} << 0 << "liste" << false;
        QTest::newRow("function") << QStringList{"def topla(a, b)"} << 0 << "topla" << true;
        QTest::newRow("parameter after a star") << QStringList{"def f(a, *geri, son=0):"} << 0 << "geri" << true;
        QTest::newRow("parameter with a default") << QStringList{"def f(a, *geri, son=0):"} << 0 << "son" << true;
        QTest::newRow("import as") << QStringList{"import math as m"} << 0 << "m" << true;
        QTest::newRow("from import") << QStringList{"from random import randint, choice"} << 0 << "choice" << true;
        QTest::newRow("except as") << QStringList{"except ValueError as hata:"} << 0 << "hata" << true;
        QTest::newRow("walrus") << QStringList{"if (n := len(a)) > 3:"} << 0 << "n" << true;
        // The first word is not import, so the line is not read as one, and math stays an unbound
        // name.
        QTest::newRow("misspelt import binds nothing") << QStringList{"improt math"} << 0 << "math" << false;
        // Without the word in, only the name right after for is taken as the target, which leaves
        // rnage free to become range.
        QTest::newRow("loop head without in") << QStringList{"for i rnage(5):"} << 0 << "rnage" << false;
        QTest::newRow("loop target without in") << QStringList{"for i rnage(5):"} << 0 << "i" << true;
        // The "=" stands inside a bracket that is never closed. It names an argument, so what is
        // left of it is not the target of an assignment.
        QTest::newRow("keyword argument of an open call") << QStringList{"prnt(x, end=\"\""} << 0 << "prnt" << false;
        // Here the "=" comes before the bracket opens, so ad is assigned, while the misspelt call
        // behind it is not protected.
        QTest::newRow("assignment before an open call") << QStringList{"ad = imput(\"Ad: \""} << 0 << "ad" << true;
        // The failing line cannot be split into tokens, but the names of the other lines are found
        // all the same.
        QTest::newRow("line the tokenizer refuses") << QStringList{"x = 1", "s = \"\"\"abc"} << 1 << "x" << true;
    }

    void learnersNames()
    {
        QFETCH(QStringList, file);
        QFETCH(int, failing);
        QFETCH(QString, name);
        QTEST(checkError::learnersNames(file, failing).contains(name), "learners");
    }

};

// Runs with a QCoreApplication only, so the test needs no display.
QTEST_GUILESS_MAIN(TestCheckError)
#include "tst_checkerror.moc"
