// The text rules against the real Python interpreter: every awkward input of
// the table below is handed to /usr/bin/python3, and what it answers is what
// our functions must give. A few pinned forms (the stored files' exact bytes)
// are checked without the interpreter as well.
#include "textrules.h"

#include <QProcess>
#include <QtTest>

#include <cstring>
#include <limits>

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// Appends raw UTF-16 units with no check on pairing, so the table can hold lone surrogates such as
// 0xD800 between 'x' and 'y'.
QString u16(std::initializer_list<char16_t> units)
{
    QString s;
    for (char16_t u : units)
        s += QChar(u);
    return s;
}

// Gives one text with a real NUL and other control characters in the middle, for functions that
// might take the NUL as the end.
QString withNul()
{
    static const char16_t units[] = u"nul\u0000bel\u0007esc\u001bdel\u007fc1\u0080\u009f end";
    // The array size counts the closing zero of the literal, hence the minus 1. The length must be
    // passed: without it fromUtf16 would stop at the first NUL and leave just "nul".
    return QString::fromUtf16(units, int(sizeof units / sizeof units[0]) - 1);
}

// Texts that break naive rules: Turkish letters, characters outside the
// Basic Multilingual Plane, every kind of line break and blank, quotes,
// control characters, format and unassigned characters, lone surrogates.
QStringList awkwardTexts()
{
    // The position in this list is the case number: the request, the interpreter's "cases" and the
    // messages use the same index. The last entries hold lone surrogates: one between letters, one
    // alone, a pair in the wrong order, and a valid pair followed by a single high half.
    QStringList t;
    t << QString() << QStringLiteral(" ") << QStringLiteral("a")
      << QStringLiteral("İstanbul'da ıssız şğüöç ĞÜŞÇÖ İi Iı")
      << QStringLiteral("😀 emoji 👍🏽 \U0001F1F9\U0001F1F7 𝄞")
      << QStringLiteral("a\r\nb\rc\nd\n") << QStringLiteral("x\r\r\ny\n\n\r")
      << QStringLiteral("\r") << QStringLiteral("\n") << QStringLiteral("\r\n")
      << QStringLiteral("p\vq\fr\x1cs\x1dt\x1eu\x1fv")
      << QStringLiteral("\u0085next\u2028line sep\u2029para sep")
      << QStringLiteral("it's") << QStringLiteral("say \"hi\"")
      << QStringLiteral("both ' and \"") << QStringLiteral("'") << QStringLiteral("\"")
      << QStringLiteral("back\\slash \\n \\u00e7")
      << QStringLiteral("\t tab\tand \n newline ")
      << withNul()
      << QStringLiteral("\u00a0nbsp\u00a0 soft\u00adhyphen")
      << QStringLiteral("\u200bzero width\u200b \ufeffbom\ufeff")
      << QStringLiteral("\u1680ogham\u2000\u2005\u200a\u202f\u205f\u3000ideographic\u3000")
      << QStringLiteral("mongolian\u180evowel sep")
      << QStringLiteral("\ue000 private \U000F0000 plane 15")
      << QStringLiteral("\u0378 unassigned \U0010FFFF last \U0001FFFE")
      << QStringLiteral("\U000E0001 tag \U000E007F")
      << QStringLiteral("  \x1c lead and trail \u3000\x1f\u0085")
      << QStringLiteral("e\u0301 combining, \u00e9 composed, \u212a kelvin, \ufb01 ligature")
      << QStringLiteral("مرحبا \u200f rlm \u200e lrm \u2066isolate\u2069")
      << QStringLiteral("日本語 テキスト") << QStringLiteral("a\x1c b\x1d  c")
      << QStringLiteral("\u00ff\u0100\u017f\u0131\u0130")
      << QStringLiteral("sp\u0020\u00a0\u2007\u2060wj\u3164filler")
      << u16({u'x', 0xD800, u'y'}) << u16({0xDFFF}) << u16({0xDC00, 0xD800})
      << u16({0xDBFF, 0xDFFF, 0xD83D});
    return t;
}

// Tells whether the text has no valid UTF-8 form. For {0xDBFF, 0xDFFF, 0xD83D} the first two units
// form a pair and are skipped; the third is a high half with nothing after it, so the answer is
// true. {0xDC00, 0xD800} is true at once, since a low half can't open a pair.
bool hasLoneSurrogate(const QString &s)
{
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // The pair test must come first and step over the low half, or that half would be taken
        // for a lone one in the next round.
        if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return true;
    }
    return false;
}

// Turns a text into numbers from 0 to 65535, the form the script's t() unpacks. Lone surrogates
// and NUL pass through unchanged, since no text encoding is involved.
json unitsOf(const QString &s)
{
    // Must start as an array: a default json is null, and an empty text would then reach the
    // script as None, on which len() fails.
    json a = json::array();
    for (QChar c : s)
        a.push_back(int(c.unicode()));
    return a;
}

// The reverse of unitsOf, for what the script's u() sends back. An empty list gives a null
// QString, which compares equal to an empty one.
QString textOf(const json &units)
{
    QString s;
    for (const auto &u : units)
        s += QChar(char16_t(u.get<int>()));
    return s;
}

// Reads a list of unit lists, as the script's ul() makes them. Empty items are kept, so empty
// lines count in the comparison.
QStringList textsOf(const json &list)
{
    QStringList r;
    for (const auto &item : list)
        r << textOf(item);
    return r;
}

// Rebuilds the script's UTF-8 output from numbers 0 to 255. The cast to char gives values above
// 127 their byte back, for example 195 becomes 0xC3.
QByteArray bytesOf(const json &list)
{
    QByteArray b;
    for (const auto &x : list)
        b += char(x.get<int>());
    return b;
}

// The same value as the interpreter builds it in `jsonValue` below.
ordered_json jsonValueFor(const QString &s)
{
    // UTF-8 is what the json library expects in its strings. Texts with lone surrogates have no
    // such form, so the caller leaves them out.
    const std::string u8 = s.toStdString();
    // The ordered type keeps keys as they were inserted, like a Python dict. The plain json type
    // would sort them and the bytes would differ.
    ordered_json v = ordered_json::object();
    v["text"] = u8;
    v[u8 + " key"] = ordered_json::array({u8, 1, -2, 2.5, nullptr, true, false,
                                          ordered_json::object(), ordered_json::array()});
    // A braced list whose items are pairs starting with a string becomes an object, so "inner" and
    // "n" are keys here. The innermost value is spelled as an array explicitly, to leave no doubt
    // about a list with one string.
    v["nested"] = {{"inner", {{"deep", ordered_json::array({u8})}}}, {"n", 0}};
    return v;
}

const std::vector<double> &floatTable()
{
    static const std::vector<double> f = {
        0.0, -0.0, 1.0, -1.0, 0.1, 0.5, 2.5, 1.0 / 3.0, 100.0, 1e15, 1e16, 1.5e16, 123456789012345678.0,
        9007199254740992.0, 1e22, 1e100, 1.7976931348623157e308, 1e-4, 1.5e-4, 1e-5, 1.5e-7, 5e-324,
        2.2250738585072014e-308, 0.000123456789, 3.141592653589793, 12345.678, -0.0001,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()};
    return f;
}

// The field us is the whole fraction of the second, 0 to 999999, with the milliseconds included,
// as Python's datetime takes it.
struct TimeCase {
    int y, mo, d, h, mi, s, us;
};
// A microsecond of 0 makes str() drop the fraction, while 1 must give all six digits, .000001. The
// year 999 probes the padding of short years. Results are matched by index.
const std::vector<TimeCase> timeTable = {
    {2021, 3, 5, 14, 7, 9, 42817}, {2021, 3, 5, 14, 7, 9, 0},      {2021, 3, 5, 14, 7, 9, 1},
    {1999, 12, 31, 23, 59, 59, 999999}, {2026, 2, 28, 0, 0, 0, 500000}, {999, 1, 2, 3, 4, 5, 6},
    {2024, 1, 1, 0, 0, 0, 999}};
// The last format mixes escaped percent signs with a field: for 42817 microseconds it gives "100%
// 042817%".
const QStringList formatTable = {QStringLiteral("%Y_%m_%d-%H_%M_%S.%f"),
                                 QStringLiteral("%Y-%m-%dT%H:%M:%S.%f"),
                                 QStringLiteral("%d/%m/%Y %H:%M:%S"), QStringLiteral("100%% %f%%")};

// Fills both parts from one number: 42817 microseconds give the QTime 42 ms, while microsecond
// keeps the full 42817 and not the remainder 817.
textrules::LocalDateTime localOf(const TimeCase &c)
{
    textrules::LocalDateTime t;
    t.dateTime = QDateTime(QDate(c.y, c.mo, c.d), QTime(c.h, c.mi, c.s, c.us / 1000));
    t.microsecond = c.us;
    return t;
}

// Floats travel as their 64-bit pattern, which the script unpacks into the same double. Decimal
// text could not carry them all: the json library writes NaN and infinity as null.
std::uint64_t bitsOf(double d)
{
    std::uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

// Reads the request on standard input and answers with one JSON object;
// every text travels as its list of UTF-16 units so that nothing of ours
// encodes or decodes it on the way.
const char *kPythonScript = R"PY(
import sys, json, struct, datetime
req = json.load(sys.stdin)
def t(units):
    return struct.pack('<%dH' % len(units), *units).decode('utf-16-le', 'surrogatepass')
def u(s):
    b = s.encode('utf-16-le', 'surrogatepass')
    return list(struct.unpack('<%dH' % (len(b) // 2), b))
def ul(l):
    return [u(x) for x in l]
def ranges(pred):
    out, start = [], None
    for c in range(sys.maxunicode + 2):
        p = c <= sys.maxunicode and pred(chr(c))
        if p and start is None: start = c
        if not p and start is not None: out.append([start, c - 1]); start = None
    return out
def jsonValue(s):
    return {"text": s, s + " key": [s, 1, -2, 2.5, None, True, False, {}, []],
            "nested": {"inner": {"deep": [s]}, "n": 0}}
texts = [t(x) for x in req["texts"]]
res = {"cases": []}
for s, clean in zip(texts, req["clean"]):
    c = {"splitlines": ul(s.splitlines()), "splitlinesKeep": ul(s.splitlines(True)),
         "split": ul(s.split()), "strip": u(s.strip()), "lstrip": u(s.lstrip()),
         "rstrip": u(s.rstrip()), "len": len(s), "repr": u(repr(s))}
    if clean:
        v = jsonValue(s)
        c["json"] = {}
        for ind in [-1, 0, 2, 4]:
            for asc in [True, False]:
                key = "%d-%s" % (ind, "a" if asc else "r")
                out = json.dumps(v, indent=None if ind < 0 else ind, ensure_ascii=asc)
                c["json"][key] = list(out.encode("utf-8"))
    res["cases"].append(c)
res["listRepr"] = u(repr(texts))
res["emptyListRepr"] = u(repr([]))
floats = [struct.unpack('<d', struct.pack('<Q', b))[0] for b in req["floats"]]
res["floatRepr"] = [repr(f) for f in floats]
res["floatJson"] = [json.dumps(f) for f in floats]
res["floatListJson"] = json.dumps(floats, indent=1)
res["ints"] = json.dumps(req["ints"])
res["space"] = ranges(str.isspace)
res["printable"] = ranges(lambda ch: not ch.isprintable())
res["lineBreak"] = ranges(lambda ch: len(("a" + ch + "b").splitlines()) == 2)
res["times"] = []
for y, mo, d, h, mi, s, us in req["times"]:
    dt = datetime.datetime(y, mo, d, h, mi, s, us)
    res["times"].append({"str": str(dt), "formats": [dt.strftime(f) for f in req["formats"]]})
json.dump(res, sys.stdout)
)PY";

} // namespace

// Qt Test runs initTestCase before the other slots and skips them if it fails, so they can rely on
// m_texts and m_py being filled.
class TestTextRules : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void characterClassesMatchPython();
    void splittingAndStrippingMatchPython();
    void codePointCountMatchesPython();
    void reprMatchesPython();
    void jsonDumpsMatchesPython();
    void floatsMatchPython();
    void integersMatchPython();
    void dateTimeMatchesPython();
    // From here on the tests compare with fixed bytes or the clock and don't read m_py.
    void actionLogRecordBytes();
    void recentFileListBytes();
    void jsonEscapesPinned();
    void jsonRefusesBinary();
    void jsonReaderRefusesNul();
    void jsonInvalidUtf8IsReplaced();
    void splitLinesPinned();
    void localNowHasMicroseconds();

private:
    // Same order and length as m_py["cases"]; initTestCase checks the length.
    QStringList m_texts;
    json m_py;
};

// Puts all questions into one request and runs the interpreter once; the comparing tests then just
// look up its answers.
void TestTextRules::initTestCase()
{
    m_texts = awkwardTexts();
    json req;
    req["texts"] = json::array();
    req["clean"] = json::array();
    for (const QString &s : m_texts) {
        req["texts"].push_back(unitsOf(s));
        // False tells the script to leave out the "json" entry. With ensure_ascii off, a lone
        // surrogate would make its encode("utf-8") raise, and the whole run would fail.
        req["clean"].push_back(!hasLoneSurrogate(s));
    }
    req["floats"] = json::array();
    for (double d : floatTable())
        req["floats"].push_back(bitsOf(d));
    // The limits of the signed and unsigned 64-bit types, which the json library stores as
    // separate kinds of number. integersMatchPython must list the same values in the same order.
    req["ints"] = json::array({0, -1, std::numeric_limits<std::int64_t>::min(),
                               std::numeric_limits<std::int64_t>::max(),
                               std::numeric_limits<std::uint64_t>::max()});
    req["times"] = json::array();
    for (const TimeCase &c : timeTable)
        req["times"].push_back({c.y, c.mo, c.d, c.h, c.mi, c.s, c.us});
    req["formats"] = json::array();
    for (const QString &f : formatTable)
        req["formats"].push_back(f.toStdString());

    QProcess py;
    // -I shuts out the user's Python environment variables and site packages, and -X utf8 fixes
    // the encoding whatever the locale. With the script passed through -c, standard input stays
    // free for the request.
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-I"), QStringLiteral("-X"), QStringLiteral("utf8"), QStringLiteral("-c"),
              QString::fromUtf8(kPythonScript)});
    QVERIFY2(py.waitForStarted(10000), "the Python interpreter /usr/bin/python3 did not start");
    py.write(QByteArray::fromStdString(req.dump()));
    // json.load reads up to the end of its input, so without closing the channel the script would
    // wait and the next line would time out.
    py.closeWriteChannel();
    // The limit is wide because the script tests each code point, over a million of them, for
    // three character classes.
    QVERIFY(py.waitForFinished(120000));
    // Read before the check so that a Python traceback becomes the failure message.
    const QByteArray err = py.readAllStandardError();
    QVERIFY2(py.exitStatus() == QProcess::NormalExit && py.exitCode() == 0, err.constData());
    // json.dump escapes non-ASCII characters by default, so the output is plain ASCII.
    m_py = json::parse(py.readAllStandardOutput().toStdString());
    // Later tests index the cases by text number, so a missing answer has to stop the run here.
    QCOMPARE(int(m_py["cases"].size()), m_texts.size());
}

// Makes control characters and lone surrogates readable in failure messages. It uses pyRepr,
// itself under test, but a mistake there would spoil the message and not the comparison.
static QString show(const QString &s) { return textrules::pyRepr(s); }

void TestTextRules::characterClassesMatchPython()
{
    struct Class {
        const char *name;
        bool (*ours)(char32_t);
    };
    // The names are keys in the interpreter's answer. "printable" holds the characters that are
    // not printable, so our function is negated to match. The lambda captures nothing and can
    // therefore stand as a plain function pointer.
    const Class classes[] = {
        {"space", textrules::isSpace},
        {"printable", [](char32_t c) { return !textrules::isPrintable(c); }},
        {"lineBreak", textrules::isLineBreak},
    };
    for (const Class &cls : classes) {
        // Expand the interpreter's ranges and walk every code point once.
        std::vector<bool> expected(0x110000, false);
        // Both ends of a range belong to it: [9, 13] marks tab to carriage return. The script runs
        // one step past the last code point so that a range reaching U+10FFFF is closed too.
        for (const auto &r : m_py[cls.name])
            for (std::uint32_t c = r[0].get<std::uint32_t>(); c <= r[1].get<std::uint32_t>(); ++c)
                expected[c] = true;
        for (char32_t c = 0; c <= 0x10ffff; ++c) {
            // Surrogate code points are compared as well. QFAIL leaves the function, so the first
            // difference is the one reported.
            if (cls.ours(c) != expected[c])
                QFAIL(qPrintable(QStringLiteral("%1 differs at U+%2")
                                     .arg(QLatin1String(cls.name))
                                     .arg(uint(c), 4, 16, QLatin1Char('0'))));
        }
    }
    // The first number beyond Unicode lies outside the table above, so its answer is pinned here.
    QVERIFY(!textrules::isPrintable(0x110000));
}

// A failed check ends the test, and ctx names the text that caused it by index and repr.
void TestTextRules::splittingAndStrippingMatchPython()
{
    for (int i = 0; i < m_texts.size(); ++i) {
        const QString &s = m_texts.at(i);
        const json &c = m_py["cases"][i];
        const QString ctx = QStringLiteral("case %1 %2").arg(i).arg(show(s));
        QVERIFY2(textrules::splitLines(s) == textsOf(c["splitlines"]), qPrintable(ctx));
        // With true the line breaks stay on their lines: "a\r\nb\rc\nd\n" gives "a\r\n", "b\r",
        // "c\n" and "d\n", with no empty line at the end.
        QVERIFY2(textrules::splitLines(s, true) == textsOf(c["splitlinesKeep"]), qPrintable(ctx));
        // Python's split() without an argument joins runs of blanks and drops empty parts, so ""
        // and " " both give an empty list.
        QVERIFY2(textrules::splitWhitespace(s) == textsOf(c["split"]), qPrintable(ctx));
        QVERIFY2(textrules::strip(s) == textOf(c["strip"]), qPrintable(ctx));
        QVERIFY2(textrules::lstrip(s) == textOf(c["lstrip"]), qPrintable(ctx));
        QVERIFY2(textrules::rstrip(s) == textOf(c["rstrip"]), qPrintable(ctx));
    }
}

// Python's len counts code points, not UTF-16 units: {0xDBFF, 0xDFFF, 0xD83D} has three units but
// length 2, as the pair counts once and the lone half once.
void TestTextRules::codePointCountMatchesPython()
{
    for (int i = 0; i < m_texts.size(); ++i)
        QVERIFY2(textrules::codePointCount(m_texts.at(i)) == m_py["cases"][i]["len"].get<int>(),
                 qPrintable(QStringLiteral("case %1 %2").arg(i).arg(show(m_texts.at(i)))));
}

// Quotes are part of the result: repr puts "it's" in double quotes, but a text with both kinds in
// single quotes with the inner ' escaped.
void TestTextRules::reprMatchesPython()
{
    for (int i = 0; i < m_texts.size(); ++i) {
        const QString expected = textOf(m_py["cases"][i]["repr"]);
        QVERIFY2(textrules::pyRepr(m_texts.at(i)) == expected,
                 qPrintable(QStringLiteral("case %1: ours %2, Python's %3")
                                .arg(i)
                                .arg(textrules::pyRepr(m_texts.at(i)), expected)));
    }
    // One list of all the texts checks the brackets, the separators and that quotes are chosen per
    // item.
    QCOMPARE(textrules::pyListRepr(m_texts), textOf(m_py["listRepr"]));
    QCOMPARE(textrules::pyListRepr({}), textOf(m_py["emptyListRepr"]));
}

void TestTextRules::jsonDumpsMatchesPython()
{
    // Counts the comparisons made, so the test can't pass by skipping its cases.
    int compared = 0;
    for (int i = 0; i < m_texts.size(); ++i) {
        const json &c = m_py["cases"][i];
        // Texts with lone surrogates have no "json" entry. The test is needed because c is const,
        // and reading a missing key from a const json is not allowed.
        if (!c.contains("json"))
            continue;
        const ordered_json v = jsonValueFor(m_texts.at(i));
        // -1 stands for Python's indent=None, all on one line. 0 is a different case: line breaks
        // without indentation.
        for (int indent : {-1, 0, 2, 4}) {
            for (auto ascii : {textrules::JsonAscii::Escape, textrules::JsonAscii::Raw}) {
                // Must be built like the key in the script, for example "-1-a" for one line with
                // escapes.
                const std::string key = std::to_string(indent) +
                                        (ascii == textrules::JsonAscii::Escape ? "-a" : "-r");
                const QByteArray ours = textrules::jsonDumps(v, indent, ascii);
                const QByteArray theirs = bytesOf(c["json"][key]);
                QVERIFY2(ours == theirs, qPrintable(QStringLiteral("case %1 %2:\nours   %3\nPython %4")
                                                        .arg(i)
                                                        .arg(QString::fromStdString(key),
                                                             QString::fromUtf8(ours),
                                                             QString::fromUtf8(theirs))));
                ++compared;
            }
        }
    }
    // A clean text adds 4 indents times 2 modes, 8 comparisons, so at least 13 clean texts are
    // needed to pass 100.
    QVERIFY(compared > 100);
}

void TestTextRules::floatsMatchPython()
{
    const auto &floats = floatTable();
    ordered_json list = ordered_json::array();
    for (size_t i = 0; i < floats.size(); ++i) {
        const QString repr = QString::fromStdString(m_py["floatRepr"][i].get<std::string>());
        QCOMPARE(textrules::pyFloatRepr(floats[i]), repr);
        QCOMPARE(textrules::jsonDumps(ordered_json(floats[i])),
                 QByteArray::fromStdString(m_py["floatJson"][i].get<std::string>()));
        list.push_back(floats[i]);
    }
    // The same values as one list with indent 1, so numbers inside an indented array are covered
    // too.
    QCOMPARE(textrules::jsonDumps(list, 1), QByteArray::fromStdString(m_py["floatListJson"].get<std::string>()));
}

void TestTextRules::integersMatchPython()
{
    const ordered_json ints = ordered_json::array({0, -1, std::numeric_limits<std::int64_t>::min(),
                                                   std::numeric_limits<std::int64_t>::max(),
                                                   std::numeric_limits<std::uint64_t>::max()});
    // The default form puts ", " between items on a single line, like json.dumps.
    QCOMPARE(textrules::jsonDumps(ints), QByteArray::fromStdString(m_py["ints"].get<std::string>()));
}

void TestTextRules::dateTimeMatchesPython()
{
    for (size_t i = 0; i < timeTable.size(); ++i) {
        const textrules::LocalDateTime t = localOf(timeTable[i]);
        const json &py = m_py["times"][i];
        QCOMPARE(textrules::pyDateTime(t), QString::fromStdString(py["str"].get<std::string>()));
        // The overload with separate arguments must give the same text as the one taking the
        // struct.
        QCOMPARE(textrules::pyDateTime(t.dateTime, t.microsecond),
                 QString::fromStdString(py["str"].get<std::string>()));
        for (int f = 0; f < formatTable.size(); ++f)
            QCOMPARE(textrules::pyStrftime(formatTable.at(f), t),
                     QString::fromStdString(py["formats"][f].get<std::string>()));
    }
    // The log names cut the six digits to milliseconds: truncated, not rounded.
    QString stamp = textrules::pyStrftime(QStringLiteral("%Y_%m_%d-%H_%M_%S.%f"), localOf({2021, 3, 5, 14, 7, 9, 42817}));
    stamp.chop(3);
    QCOMPARE(stamp, QStringLiteral("2021_03_05-14_07_09.042"));
}

// Pins the key order, four blanks per level, Turkish letters as UTF-8 bytes, an empty object
// written as {} even when indenting, and no line feed after the last brace.
void TestTextRules::actionLogRecordBytes()
{
    ordered_json rec;
    rec["MachineId"] = "123456789012";
    rec["time"] = "2021-03-05T14:07:09.042";
    rec["action"] = "Eylem: Aç";
    rec["totalchars"] = 16;
    rec["totallines"] = 2;
    rec["file"] = "/home/ogrenci/Belgeler/KivraKutu/deneme.py";
    rec["hata listesi"] = {{"hata_1", {{"mesaj", "x tanımlı değil"}, {"dosya", "a.py"}, {"satir", 3}}},
                           {"hata_2", ordered_json::object()}};
    const QByteArray expected =
        "{\n"
        "    \"MachineId\": \"123456789012\",\n"
        "    \"time\": \"2021-03-05T14:07:09.042\",\n"
        "    \"action\": \"Eylem: A\xc3\xa7\",\n"
        "    \"totalchars\": 16,\n"
        "    \"totallines\": 2,\n"
        "    \"file\": \"/home/ogrenci/Belgeler/KivraKutu/deneme.py\",\n"
        "    \"hata listesi\": {\n"
        "        \"hata_1\": {\n"
        "            \"mesaj\": \"x tan\xc4\xb1ml\xc4\xb1 de\xc4\x9fil\",\n"
        "            \"dosya\": \"a.py\",\n"
        "            \"satir\": 3\n"
        "        },\n"
        "        \"hata_2\": {}\n"
        "    }\n"
        "}";
    QCOMPARE(textrules::jsonDumps(rec, 4, textrules::JsonAscii::Raw), expected);
    // A pasted block keeps its line feed as \n inside the string.
    QCOMPARE(textrules::jsonDumps(ordered_json("Yapıştır: a\nb"), 4, textrules::JsonAscii::Raw),
             QByteArray("\"Yap\xc4\xb1\xc5\x9ft\xc4\xb1r: a\\nb\""));
    // The inner braces are one key and value pair, so this is an object with a single key and not
    // an array.
    QCOMPARE(textrules::jsonDumps(ordered_json{{"file", nullptr}}, 4, textrules::JsonAscii::Raw),
             QByteArray("{\n    \"file\": null\n}"));
}

void TestTextRules::recentFileListBytes()
{
    ordered_json rec;
    rec["filename"] = "ödev_şiir.py";
    rec["filepath"] = "/home/öğrenci/ödev_şiir.py";
    rec["opendate"] = "05/03/2021 14:07:09";
    ordered_json doc;
    doc["files"] = ordered_json::array({rec});
    QCOMPARE(textrules::jsonDumps(doc),
             QByteArray("{\"files\": [{\"filename\": \"\\u00f6dev_\\u015fiir.py\", "
                        "\"filepath\": \"/home/\\u00f6\\u011frenci/\\u00f6dev_\\u015fiir.py\", "
                        "\"opendate\": \"05/03/2021 14:07:09\"}]}"));
    QCOMPARE(textrules::jsonDumps(ordered_json{{"files", ordered_json::array()}}), QByteArray("{\"files\": []}"));
}

void TestTextRules::jsonEscapesPinned()
{
    // The slash is here because it must stay as it is, unlike the backslash next to it.
    const ordered_json s = "\"\\/\b\f\n\r\t\x01\x1f\x7f 😀 İ";
    QCOMPARE(textrules::jsonDumps(s),
             QByteArray("\"\\\"\\\\/\\b\\f\\n\\r\\t\\u0001\\u001f\\u007f \\ud83d\\ude00 \\u0130\""));
    // In raw mode the control characters below 0x20 are still escaped, but DEL and the non-ASCII
    // characters stay as bytes.
    QCOMPARE(textrules::jsonDumps(s, -1, textrules::JsonAscii::Raw),
             QByteArray("\"\\\"\\\\/\\b\\f\\n\\r\\t\\u0001\\u001f\x7f \xf0\x9f\x98\x80 \xc4\xb0\""));
    // NUL inside a string is a control character like the others.
    QCOMPARE(textrules::jsonDumps(ordered_json(std::string("a\0b", 3))), QByteArray("\"a\\u0000b\""));
}

void TestTextRules::jsonRefusesBinary()
{
    // A binary value exists in the library's data model but has no JSON form, so it must raise an
    // exception and not be written in some invented way.
    const ordered_json b = ordered_json::binary({1, 2, 3});
    QVERIFY_EXCEPTION_THROWN(textrules::jsonDumps(b), std::invalid_argument);
}

void TestTextRules::jsonReaderRefusesNul()
{
    // The parser would stop at the NUL and take what stands before it.
    for (const QByteArray &text : {QByteArray("[]\0]", 4), QByteArray("{}\0", 3), QByteArray("[1,\0 2]", 7)})
        QVERIFY_EXCEPTION_THROWN(textrules::parseJson(text), nlohmann::json::parse_error);
    QCOMPARE(textrules::parseJson(QByteArray("[\"\\u0000\"]")).front().get<std::string>(), std::string(1, '\0'));
}

void TestTextRules::jsonInvalidUtf8IsReplaced()
{
    // Broken bytes never reach the file: they become U+FFFD.
    const QByteArray out = textrules::jsonDumps(ordered_json(std::string("a\xff" "b")));
    QCOMPARE(out, QByteArray("\"a\\ufffdb\""));
    // In raw mode the replacement character appears as its three UTF-8 bytes EF BF BD.
    const QByteArray raw = textrules::jsonDumps(ordered_json(std::string("a\xff" "b")), -1, textrules::JsonAscii::Raw);
    QCOMPARE(raw, QByteArray("\"a\xef\xbf\xbd" "b\""));
}

void TestTextRules::splitLinesPinned()
{
    // An empty text has no lines at all, not one empty line.
    QCOMPARE(textrules::splitLines(QString()), QStringList());
    // \r\n counts as one break, so two in a row leave one empty line between them, and the final
    // \r adds no empty line.
    QCOMPARE(textrules::splitLines(QStringLiteral("a\r\n\r\nb\r")),
             QStringList({QStringLiteral("a"), QString(), QStringLiteral("b")}));
    // Python breaks lines at \x1c and U+2028 as well as at \r and \n.
    QCOMPARE(textrules::splitLines(QStringLiteral("class A:\x1c" "def f():\u2028x")),
             QStringList({QStringLiteral("class A:"), QStringLiteral("def f():"), QStringLiteral("x")}));
    QCOMPARE(textrules::strip(QStringLiteral("\x1f\u00a0 def f():\u3000\u0085")), QStringLiteral("def f():"));
    // The zero width space and the byte order mark are not whitespace to Python, so strip leaves
    // them.
    QCOMPARE(textrules::strip(QStringLiteral("\u200bdef\ufeff")), QStringLiteral("\u200bdef\ufeff"));
}

void TestTextRules::localNowHasMicroseconds()
{
    // The microseconds agree with the millisecond the QDateTime carries, and
    // the clock is the system's: close to Qt's own reading of it.
    const QDateTime before = QDateTime::currentDateTime();
    const textrules::LocalDateTime t = textrules::localNow();
    QVERIFY(t.microsecond >= 0 && t.microsecond < 1000000);
    // microsecond holds the whole fraction: 42817 must go with 42 ms in the QDateTime.
    QCOMPARE(t.dateTime.time().msec(), t.microsecond / 1000);
    QCOMPARE(t.dateTime.timeSpec(), Qt::LocalTime);
    // Five seconds leave room for a slow machine, while a wrong time zone or epoch would be far
    // outside.
    QVERIFY(qAbs(before.msecsTo(t.dateTime)) < 5000);
    // Several readings give the sub-millisecond digits too (not all zero).
    bool sawSubMillisecond = false;
    // One reading may end in 000 by chance; fifty in a row would mean a clock that delivers just
    // milliseconds.
    for (int i = 0; i < 50 && !sawSubMillisecond; ++i)
        sawSubMillisecond = textrules::localNow().microsecond % 1000 != 0;
    QVERIFY(sawSubMillisecond);
    const QString now = textrules::pyNow();
    // The fraction is optional, because Python's str() leaves it out when the microseconds are
    // exactly zero.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d(\\.\\d{6})?$"))
                 .match(now).hasMatch(), qPrintable(now));
}

// Uses a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestTextRules)
#include "tst_textrules.moc"
