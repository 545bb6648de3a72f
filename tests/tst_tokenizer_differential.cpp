// test-labels: tools
// Our tokenizer against the interpreter's own `tokenize` module: every line
// of the seed programs, every line of the help snippets, and a table of
// awkward lines must give the same tokens (kinds and texts) or fail alike,
// both raw and through checkError::token.
#include "Components/CheckError/checkError.h"
#include "Components/CheckError/nearestlines.h"
#include "Components/CheckError/pytokenize.h"
#include "tempprogramdir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTextCodec>
#include <QtTest>

#include <nlohmann/json.hpp>
#include <unicode/uchar.h>

#include <memory>
#include <random>

using checkerror::checkError;
using nlohmann::json;

namespace {

// Tokenizes each line twice: as given, and the way checkError::token does
// (bracket check, quote split, encoding entry dropped).
const char *const kOracle = R"PY(
import io, json, re, sys, tokenize

def check_balance(s):
    stack = []
    closers = {'(': ')', '[': ']', '{': '}'}
    ok = True
    for c in s:
        if c in closers:
            stack.append(closers[c])
        elif c in ')]}':
            if not stack or stack.pop() != c:
                ok = False
                break
    if ok and not stack:
        return s
    for b in '()[]{}':
        s = s.replace(b, ' ')
    return s

def raw(line):
    try:
        toks = tokenize.tokenize(io.BytesIO(line.encode('utf-8')).readline)
        return {"tokens": [[tokenize.tok_name[t.type], t.string] for t in toks]}
    except tokenize.TokenError as e:
        return {"error": e.args[0]}
    except SyntaxError as e:
        return {"error": e.msg}
    except Exception as e:
        return {"error": type(e).__name__}

def token(line):
    r = raw(check_balance(line))
    if "error" in r:
        return r
    out = []
    for kind, t in r["tokens"]:
        if t == "" or t == "\n":
            continue
        if t.startswith('"') and t.endswith('"') and len(t) > 2:
            out += ['"', t[1:-1], '"']
            continue
        # other literals: prefix and opening quote, body, closing quote
        opening = re.match("[rRbBuUfF]{0,2}[" + chr(34) + chr(39) + "]", t) if kind == "STRING" else None
        if opening and opening.end() < len(t) - 1:
            out += [t[:opening.end()], t[opening.end():-1], t[-1]]
        else:
            out.append(t)
    return {"tokens": out[1:]}

lines = json.loads(sys.stdin.buffer.read().decode('utf-8'))
result = [{"raw": raw(l), "token": token(l)} for l in lines]
sys.stdout.buffer.write(json.dumps(result).encode('utf-8'))
)PY";

std::string utf8(const QString &s) { return s.toUtf8().toStdString(); }
// Without dropping a leading U+FEFF, which QString::fromUtf8 would take for a
// byte-order mark.
QString fromUtf8(const std::string &s)
{
    std::unique_ptr<QTextDecoder> decoder(
        QTextCodec::codecForName("UTF-8")->makeDecoder(QTextCodec::IgnoreHeader));
    return decoder->toUnicode(s.data(), int(s.size()));
}

// Makes texts printable for reports and for the comparison in compareRaw. A carriage return (0x0d)
// becomes the four characters \x0d, padded to two hex digits. The loop runs over UTF-16 units, and
// surrogate pairs pass through unchanged.
QString show(const QString &s)
{
    QString out;
    for (const QChar c : s) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

// Characters that Unicode added after version 13 are names for newer
// interpreters only; lines holding them cannot be compared.
bool newerThanUnicode13(const QString &line)
{
    // Works on code points rather than QChars, so a character outside the basic plane is judged as
    // a whole and not as two surrogates.
    for (char32_t c : checkerror::toCodePoints(line)) {
        // Lone surrogates and values past the Unicode range have no meaningful age. They are
        // passed over, so they never cause a line to be left out.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            continue;
        UVersionInfo age;
        u_charAge(static_cast<UChar32>(c), age);
        // The first two fields of the age are the major and minor version: 13.0 stays in, 13.1 and
        // 14.0 are newer. An unassigned code point has age 0.0 and so stays in as well.
        if (age[0] > 13 || (age[0] == 13 && age[1] > 0))
            return true;
    }
    return false;
}

// Messages that must match word for word; other failures need only agree.
bool exactMessage(const QString &pythonError)
{
    // The prefixes only select which errors are strict; compareRaw then compares the whole
    // message. An unknown encoding must therefore also be reported under the same name.
    return pythonError.startsWith(QLatin1String("EOF in multi-line"))
           || pythonError.startsWith(QLatin1String("unknown encoding"))
           || pythonError.startsWith(QLatin1String("encoding problem"))
           || pythonError.startsWith(QLatin1String("unindent"));
}

// Sends the whole batch to one interpreter process and returns an array with one object per line,
// in the order given. Each object holds "raw" and "token". A null value means that the interpreter
// did not start, did not finish in time or failed; compareAll turns that into a test failure.
json runOracle(const QStringList &lines)
{
    json input = json::array();
    for (const QString &l : lines)
        input.push_back(utf8(l));
    QProcess p;
    // -I isolates the interpreter from PYTHON* variables, user packages and the current directory,
    // so that a stray tokenize.py cannot replace the standard module. The script travels as the -c
    // argument, which leaves standard input free for the lines.
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-I"), QStringLiteral("-X"), QStringLiteral("utf8"), QStringLiteral("-c"),
             QString::fromUtf8(kOracle)});
    if (!p.waitForStarted(30000))
        return json();
    const std::string bytes = input.dump();
    p.write(bytes.data(), qint64(bytes.size()));
    // The script reads standard input to its end before it starts. Without closing the channel it
    // would wait for more data until the timeout below.
    p.closeWriteChannel();
    // This wait also drives the pending writes and collects the output. An uncaught exception in
    // the script gives a non-zero exit code, and its traceback goes to the test log.
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        qWarning() << p.readAllStandardError();
        return json();
    }
    const QByteArray out = p.readAllStandardOutput();
    return json::parse(out.toStdString());
}

// Compares kinds and texts of the unprocessed line. An empty result means agreement; otherwise it
// is a description for the failure list. A failure on both sides also counts as agreement, subject
// to exactMessage.
QString compareRaw(const QString &line, const json &expected)
{
    std::vector<checkerror::PyToken> mine;
    QString myError;
    try {
        mine = checkerror::pyTokenize(checkerror::toCodePoints(line));
    } catch (const checkerror::TokenizeError &e) {
        myError = QString::fromUtf8(e.what());
        // A non-empty myError doubles as the sign that our side failed. An exception with an empty
        // message would otherwise be taken for success.
        if (myError.isEmpty())
            myError = QStringLiteral("?");
    }
    // The oracle stores either "error" or "tokens", never both, so this test decides which key may
    // be read.
    if (expected.contains("error")) {
        const QString pyError = fromUtf8(expected["error"].get<std::string>());
        if (myError.isEmpty())
            return QStringLiteral("python fails (%1), ours does not").arg(pyError);
        // Both sides failed here. A difference in wording counts only for the messages that
        // exactMessage picks out.
        if (exactMessage(pyError) && pyError != myError)
            return QStringLiteral("messages differ: python %1, ours %2").arg(pyError, myError);
        return {};
    }
    if (!myError.isEmpty())
        return QStringLiteral("ours fails (%1), python does not").arg(myError);
    QStringList mineShown;
    QStringList theirsShown;
    // Each token becomes one string such as NAME 'x', so a single list comparison covers kind,
    // text, order and number. The encoding entry and the end marker are included, because raw() in
    // the script drops nothing.
    for (const auto &t : mine)
        mineShown << QStringLiteral("%1 '%2'").arg(QString::fromLatin1(checkerror::pyTokenTypeName(t.type)),
                                               show(checkerror::fromCodePoints(t.text)));
    // In the raw result each token is a pair: kind name first, then text.
    for (const auto &t : expected["tokens"])
        theirsShown << QStringLiteral("%1 '%2'").arg(fromUtf8(t[0].get<std::string>()),
                                                 show(fromUtf8(t[1].get<std::string>())));
    if (mineShown != theirsShown)
        return QStringLiteral("tokens differ:\n    python: %1\n    ours:   %2")
            .arg(theirsShown.join(QLatin1String(", ")), mineShown.join(QLatin1String(", ")));
    return {};
}

// Compares what checkError::token returns, which is texts without kinds. For print("Merhaba") the
// script gives print, (, ", Merhaba, ", ) after splitting the literal and dropping the encoding
// entry. When both sides fail, the messages are not compared.
QString compareToken(const QString &line, const json &expected)
{
    QStringList mine;
    bool failed = false;
    try {
        // The script's counterpart checks brackets before tokenizing. For "x = [1, 2)" the closing
        // ) does not match the expected ], so all brackets become spaces and "x =  1, 2 " is
        // tokenized. The raw and token results of one line can therefore differ widely.
        mine = checkError::token(line);
    } catch (const checkerror::TokenizeError &) {
        failed = true;
    }
    if (expected.contains("error"))
        return failed ? QString() : QStringLiteral("token(): python fails, ours does not");
    if (failed)
        return QStringLiteral("token(): ours fails, python does not");
    QStringList theirs;
    // The tokens are plain strings here, not the pairs that compareRaw reads.
    for (const auto &t : expected["tokens"])
        theirs << fromUtf8(t.get<std::string>());
    // The comparison uses the real texts; show() is applied afterwards, just for the report.
    if (mine != theirs) {
        QStringList a, b;
        for (const auto &s : theirs)
            a << QLatin1Char('\'') + show(s) + QLatin1Char('\'');
        for (const auto &s : mine)
            b << QLatin1Char('\'') + show(s) + QLatin1Char('\'');
        return QStringLiteral("token() differs:\n    python: %1\n    ours:   %2")
            .arg(a.join(QLatin1String(", ")), b.join(QLatin1String(", ")));
    }
    return {};
}

// Every line of every file of the folder, read as the suggestion reads them.
QStringList linesOfFolder(const QString &dir)
{
    QStringList lines;
    // No subdirectory flag is given, so only files directly in the folder are read. A missing
    // folder yields no lines rather than an error, which is why the caller checks the number of
    // lines.
    QDirIterator it(dir, QDir::Files);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const std::u32string text = checkerror::decodeDatasetText(f.readAll());
        checkerror::forEachLine(text, [&](const char32_t *b, size_t n) {
            QString line = checkerror::fromCodePoints(std::u32string(b, n));
            // Only the line feed is removed. A carriage return stays in the line, so files with
            // CRLF endings also test how both tokenizers treat it.
            line.remove(QLatin1Char('\n'));
            lines << line;
        });
    }
    return lines;
}

// Walks a JSON value depth first and adds the lines of each string value. Object keys, numbers,
// booleans and nulls add nothing: {"a": ["x\ny", 3]} gives x and y. Empty lines inside a string
// are kept.
void collectStrings(const json &value, QStringList &out)
{
    if (value.is_string()) {
        out << fromUtf8(value.get<std::string>()).split(QLatin1Char('\n'));
    } else if (value.is_object() || value.is_array()) {
        for (const auto &v : value)
            collectStrings(v, out);
    }
}

} // namespace

// Each test slot only gathers lines from its own source and hands them to compareAll, which does
// the judging. The tables hold no expected tokens, since the installed interpreter supplies them
// at run time. compareAll stands outside the slots so that Qt Test does not run it as a test.
class TestTokenizerDifferential : public QObject {
    Q_OBJECT

    void compareAll(const QStringList &all)
    {
        // Filtering comes before the oracle call because results are matched to lines by position.
        // The list sent and the list walked below must be the same one.
        QStringList lines;
        int skipped = 0;
        for (const QString &l : all) {
            if (newerThanUnicode13(l))
                ++skipped;
            else
                lines << l;
        }
        if (skipped)
            qInfo("%d lines with characters newer than Unicode 13 left out", skipped);
        // An empty list would pass without comparing anything.
        QVERIFY(!lines.isEmpty());
        const json results = runOracle(lines);
        // Catches the null value from runOracle, and the size check keeps every index in the loop
        // below within range.
        QVERIFY2(results.is_array() && results.size() == size_t(lines.size()), "the interpreter gave no answer");
        QStringList failures;
        for (int i = 0; i < lines.size(); ++i) {
            const json &r = results[size_t(i)];
            // Both comparisons run for each line, so one line can add two entries. Problems are
            // collected instead of stopping at the first, to show a pattern across lines.
            for (const QString &problem : {compareRaw(lines[i], r["raw"]), compareToken(lines[i], r["token"])}) {
                if (!problem.isEmpty())
                    failures << QStringLiteral("line '%1': %2").arg(show(lines[i]), problem);
            }
        }
        qInfo("%lld lines compared", static_cast<long long>(lines.size()));
        // The number in the message is the full count, while the text lists at most the first 40
        // differences.
        QVERIFY2(failures.isEmpty(),
                 qPrintable(QString::number(failures.size()) + QStringLiteral(" differences:\n")
                            + failures.mid(0, 40).join(QLatin1Char('\n'))));
    }

private slots:
    void seedDatasetLines()
    {
        const QStringList lines = linesOfFolder(TempProgramDir::sourceDir() + "/data/Data/CodeDataset");
        // linesOfFolder silently skips a missing folder or an unreadable file. This lower bound
        // stops such a case from passing with few or no lines.
        QVERIFY(lines.size() > 300);
        compareAll(lines);
    }

    void helpSnippetLines()
    {
        const QString dir = TempProgramDir::sourceDir() + "/data/Data/TreeMenuFiles";
        QStringList lines;
        QDirIterator it(dir, {QStringLiteral("*.json")}, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            if (QFileInfo(path).fileName() == QLatin1String("menus.json"))
                continue;
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // With exceptions turned off, a malformed file gives a discarded value instead of
            // throwing, so the next check can name the path.
            const json doc = json::parse(f.readAll().toStdString(), nullptr, false);
            QVERIFY2(!doc.is_discarded(), qPrintable(path));
            collectStrings(doc, lines);
        }
        // Skipping has to come before compareAll, which treats an empty list as a failure.
        if (lines.isEmpty())
            QSKIP("no help snippets in this tree yet");
        compareAll(lines);
    }

    void awkwardLines()
    {
        // An entry may hold several physical lines, unlike the lines from the folder, so
        // continuation, indentation and multi-line strings are covered too. Brackets inside
        // strings count in the bracket check: in print(":)") the first ) closes the call and the
        // second finds nothing open, so the token variant sees spaces in place of all three.
        const QStringList lines = {
            // names
            u8"sayı = 5", u8"print(sayı)", u8"ölçü = 3", u8"İstanbul = 1", u8"Ğ", u8"_x = __init__",
            u8"x² = 1", u8"²", u8"٣ + 1", u8"e\u0301 = 1", u8"x\u00b7y", u8"a\u200bb", u8"a\u3000b",
            u8"℘ = 1", u8"ⅷ = 8", u8"x = 一二", u8"\u00aa", u8"\u02b0x",
            // numbers
            "0b12", "1if x else y", "0777", "1e", "1e+", "1e+5", "1E-5j", "1_000", "1__0", "1_",
            "0x_1f", "0xg", "0x", "0o78", "0b", "1.5j", "1.e5", "1.e", ".5", "..5", "...", "1..2",
            "1.2.3", "0_0", "00", "09", "0e5", "1e5j", "0xFFj", "1jj", "1J", "5.j", "1_2.3_4e5_6",
            "0.", "x.5", "1.__class__",
            // operators
            "x := 5", "def f() -> int:", "a **= 2", "a //= 3", "a <> b", "a >>= 1", "a <<= 1",
            "a @= b", "@dekor", "x = ~y ^ z | w & v", "a != b", "a ! b", "!x", "x = y->z",
            "lambda: 0", "x = 1;y = 2", "a[1:2, ::3]", "{**d}", "f(*a, **k)", "a-=-1",
            // characters no token starts with
            "$x", "a ? b", "x = `y`", "  $", "x  $", "x = 1 \\", "x \\", "\\", "a \\ b", "x = 1 \\  ",
            // white space
            "\f x = 1", "\fx = 1", "  \fx", "\t\tx = 1", " \t x", "x = 5  ", "  ", "", "\t", "\f",
            "x\tif y", "\r", "x\r", "x = 1\r", "\rx = 1", "  \rx", "# a\rb", "x # a\rb",
            // strings
            "x = 'abc", "x = \"abc", "print(\"Merhaba)", "print(\"Merhaba\"", "print(\":)\")",
            "s = \"\"\"abc", "s = '''abc'''", "s = \"\"\"abc\"\"\"", "s = \"\"\"a\"\"b\"\"\"",
            "s = \"\"\"\"\"\"", "s = '''a\\'''", "s = \"\"\"a\\", "'''", "\"\"\"", "\"\"", "x=\"\"",
            "\"a\"\"b\"", "x = \"a\" \"b\"", "f\"{x}\"", "rb'x'", "Rb\"x\"", "BR'x'", "fR\"x\"",
            "bu'x'", "u'x'", "U\"x\"", "br''", "ub'x'", "rf'{x}'", "x = '\\''", "x = 'a\\\\'",
            "x = 'a\\'", "\"\\", "x = \"a\\\"b\"", "x = 'ab\\\rc'", "print('a', f\"b\", \"\")",
            "print(\"a\", end=\"\")", "x = \"(\" + )", "print(\"(\")", "x = \"Ünlü\"",
            // comments
            "# yorum", "    # yorum", "x = 1 # yorum", "#", "x = (  # )", "  #!/usr/bin/env python3",
            // coding comments
            "# -*- coding: utf-8 -*-", "# coding: latin-1", "# coding=bilinmeyen", "#coding:UTF8",
            "# vim: set fileencoding=cp1254 :", "# coding: ascii", "# coding: ascii ğ",
            "# coding: latin-1 ğ", "# coding: utf_8", "# coding: iso-8859-9", "# coding: rot13",
            "# coding: base64", "# coding:", "# codingcoding: utf-8",
            "\ufeff# coding: latin-1", "\ufeffprint(1)", "\ufeff", "x\ufeff", "x # coding: bilinmeyen",
            // brackets
            "x = [1, 2)", "liste = [1, 2)", "a[b(c)d]e", "(]", ")(", "((", "f(g())", "x = {1: (2, [3])}",
            // learner lines
            "if x = 5:", "for i in range(10)", "Print", "prnt(x)", "    prnt(x)", "whlie x < 10:",
            "x = a - b", "range(10, 0, -1)", "def topla(a, b)", "print \"Merhaba\"", "input(\"Ad: \"",
            // several physical lines
            "x = (1,\n 2)", "s = '''a\nb'''", "if x:\n    y\nz", "x = 'a\\\nb'", "a = \\\n 1",
            "x = 'a\\\n", "def f():\n\tpass\n  x", "x = (\n", "\n\nx", "# a\n# coding: latin-1\nx",
            "x\n", "x\r\n", "(\r\n)",
        };
        compareAll(lines);
    }

    // Lines drawn from the characters that make tokenizing hard, with a
    // fixed seed so that a difference can be reproduced.
    void randomLines()
    {
        // Multi-character pieces such as triple quotes and 0x make these openings far more
        // frequent than single characters would. A piece listed twice, like x and _, is drawn
        // twice as often.
        const std::u32string pieces[] = {
            U"a", U"x", U"_", U"e", U"E", U"j", U"r", U"b", U"f", U"u", U"R", U"B", U"F", U"ı", U"ş",
            U"İ", U"²", U"·", U"\u0301", U"0", U"1", U"7", U"9", U".", U"'", U"\"", U"'''", U"\"\"\"",
            U"\\", U" ", U"  ", U"\t", U"\f", U"#", U"(", U")", U"[", U"]", U"{", U"}", U"=", U"==",
            U"-", U">", U"<", U"*", U"/", U":", U",", U"!", U"$", U"?", U"`", U"@", U"%", U"~", U"^",
            U"|", U"&", U";", U"0x", U"0b", U"0o", U"if", U"print", U"\r", U"_", U"x", U"1e",
        };
        const int count = int(sizeof(pieces) / sizeof(pieces[0]));
        // The standard fixes the sequence of mt19937 for a given seed. The draws below use plain
        // remainders, because the library distributions may give different numbers on different
        // implementations.
        std::mt19937 random(20240611u);
        QStringList lines;
        for (int n = 0; n < 6000; ++n) {
            std::u32string line;
            // The remainder is 0 to 13, so a line has 1 to 14 pieces; a draw of 27 leaves 13 and
            // gives 14. The line can be longer in characters, since a piece has up to five.
            const int length = 1 + int(random() % 14);
            for (int k = 0; k < length; ++k)
                line += pieces[random() % unsigned(count)];
            lines << checkerror::fromCodePoints(line);
        }
        compareAll(lines);
    }
};

// No window is created, so the main function without a GUI is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(TestTokenizerDifferential)
#include "tst_tokenizer_differential.moc"
