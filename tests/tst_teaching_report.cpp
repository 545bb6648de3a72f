// The shipped tables that the coordinator applies to every checker report:
// false alarms of correct beginner programs go, the same reports about real
// mistakes stay, English lines become Turkish, and the counts follow.
#include "Components/SyntaxChecker/checkerreport.h"
#include "tempprogramdir.h"

#include <QtTest>

namespace {

// Builds one record in the JSON shape the checker uses. The range starts and ends on the same
// line, and that line counts from 0, as the tests index the split source with it. The summary is
// not touched here: a test that passes another severity must write matching counts into its report
// itself.
Diagnostic rec(const char *rule, const QString &message, int line, const char *severity = "error", int from = 0,
               int to = 4)
{
    // The Turkish text goes in as UTF-8, which is what the JSON library holds in its strings; the
    // tests turn it back with fromStdString before they compare.
    return Diagnostic{{"file", "/tmp/a.py"},
                      {"severity", severity},
                      {"message", message.toStdString()},
                      {"range",
                       {{"start", {{"line", line}, {"character", from}}}, {"end", {{"line", line}, {"character", to}}}}},
                      {"rule", rule}};
}

// The rows fill %1 with the name of the called function. The wording has to equal the checker's
// own Turkish text, because apply sees only the finished message and tells kinds of mistakes apart
// by it.
const QString kNoOverload = QStringLiteral("\"%1\" için aşırı yüklemelerin hiçbiri sağlanan bağımsız değişkenlerle "
                                           "eşleşmiyor");
// The second message about the same key=d.get call, reported under reportArgumentType instead of
// reportCallIssue. Both have to go, or the learner would still see one of the pair.
const QString kKeyArgument = QStringLiteral("\"Overload[...]\" türünde bağımsız değişken, \"%1\" işlevi içinde "
                                            "\"key\" türündeki \"(str) -> int\" parametresine atanamaz");
// The two-argument form of arg fills %1 and %2 in one pass, so the attribute name lands in both
// places: on the first line and in the indented addendum after the line break.
const QString kCannotAssign =
    QStringLiteral("Sınıf \"%1\" için \"%2\" özniteliği atanamıyor\n  \"%2\" özniteliği bilinmiyor");
const QString kCannotAccess =
    QStringLiteral("Sınıf \"%1\" için \"%2\" özniteliğine erişilemiyor\n  \"%2\" özniteliği bilinmiyor");

} // namespace

// Qt Test calls the private slots by name: a slot ending in _data fills a table, and the slot
// without that ending then runs once for each row of it. The rows share one set of loaded rules,
// so apply has to give the same answer however many reports went through it before.
class TestTeachingReport : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    // Loaded once in initTestCase and read by the tests below. missingTables uses an object of its
    // own, so it cannot empty this one.
    checkerreport::ReportRules rules;

private slots:
    // Runs before the other slots. If a check fails here Qt Test skips the test functions, so no
    // row is judged against tables that did not load.
    void initTestCase()
    {
        // Kept in a member, not a local, so the folder object lives as long as the test object
        // does.
        dir = std::make_unique<TempProgramDir>(QStringList{"Config"});
        QString home = dir->path();
        // chop removes one character whatever it is, so this relies on path() ending in a
        // separator. Without one it would cut a letter off the folder's name and load would look
        // in the wrong place.
        home.chop(1);
        rules.load(home);
        // With empty tables a report passes unchanged, as missingTables shows, so the rows that
        // expect a record to stay would succeed without testing anything. The lower bounds catch
        // that and still let the tables grow.
        QVERIFY(rules.filters.size() >= 4);
        QVERIFY(rules.texts.size() >= 90);
    }

    // Each row gives a source, one record about it and whether that record is a false alarm. The
    // values must be streamed in the order of the columns, and line counts from 0. These records
    // keep rec's default columns 0 to 4, which need not mark the attribute; attributeGiven tests
    // exact columns.
    void filter_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("line");
        QTest::addColumn<bool>("dropped");

        const QString counts = "sayac = {\"a\": 2}\nprint(max(sayac, key=sayac.get))\n";
        QTest::newRow("max key=get") << counts << "reportCallIssue" << kNoOverload.arg("max") << 1 << true;
        QTest::newRow("max key=get argument")
            << counts << "reportArgumentType" << kKeyArgument.arg("max") << 1 << true;
        // Python allows blanks around the dot and the equals sign, so "key = n . get" must count
        // as key=n.get. reverse=True is an argument sorted does take, so it does not save the
        // report.
        QTest::newRow("sorted key=get, blanks")
            << "n = {}\nfor ad in sorted(n, key = n . get, reverse=True):\n    pass\n"
            << "reportCallIssue" << kNoOverload.arg("sorted") << 1 << true;
        // The thing walked over is itself an attribute, self.puan, so the comparison must cover
        // the whole dotted name and not only its first or last part.
        QTest::newRow("min key=get of an attribute")
            << "print(min(self.puan, key=self.puan.get))\n"
            << "reportCallIssue" << kNoOverload.arg("min") << 0 << true;
        // get called is a value, not a key function: that report is real
        QTest::newRow("key=d.get() called")
            << "print(max(d, key=d.get()))\n" << "reportCallIssue" << kNoOverload.arg("max") << 0 << false;
        // The message is the same as for max, but there is no key=...get in the call. sum takes at
        // most two arguments, so the mistake is real.
        QTest::newRow("sum with three numbers")
            << "print(sum(1, 2, 3))\n" << "reportCallIssue" << kNoOverload.arg("sum") << 0 << false;
        // Both halves of the pattern occur, but apart: key=len belongs to the call and d.get
        // stands on the next line. Finding them somewhere in the source is not enough.
        QTest::newRow("max without get on the line")
            << "a = max(1, key=len)\nb = d.get\n" << "reportCallIssue" << kNoOverload.arg("max") << 0 << false;
        // The source line holds a harmless key=s.get call, but the message is about the call of
        // topla. The message has to match as well as the code, or one good call would hide another
        // call's mistake.
        QTest::newRow("other call issue on a key=get line")
            << "print(max(s, key=s.get), topla(1, 2, 3))\n"
            << "reportCallIssue" << QString("2 konumsal bağımsız değişken bekleniyordu") << 0 << false;

        const QString cat = "class Kedi:\n    def __init__(self, ad):\n        self.ad = ad\n\n"
                            "k = Kedi(\"Tekir\")\nk.yas = 3\nprint(k.yas)\nk.miyavla()\n";
        // The giving itself is what the checker reports here. Python lets a plain class's object
        // take new attributes, so the program runs.
        QTest::newRow("own class, attribute given")
            << cat << "reportAttributeAccessIssue" << kCannotAssign.arg("Kedi", "yas") << 5 << true;
        QTest::newRow("own class, given attribute read")
            << cat << "reportAttributeAccessIssue" << kCannotAccess.arg("Kedi", "yas") << 6 << true;
        // miyavla is not defined in the class nor given to k, so the call fails when run and the
        // learner must see the report.
        QTest::newRow("own class, misspelt method")
            << cat << "reportAttributeAccessIssue" << kCannotAccess.arg("Kedi", "miyavla") << 7 << false;
        // Turtle is not a class written in this source. The leniency covers the learner's own
        // classes; a new attribute on a library object is more likely a misspelt name.
        QTest::newRow("library class, attribute given")
            << "import turtle\nt = turtle.Turtle()\nt.hiz = 5\n"
            << "reportAttributeAccessIssue" << kCannotAssign.arg("Turtle", "hiz") << 2 << false;
        // The type in the message carries brackets, list[int], and names no class of the source,
        // so the spelling mistake stays reported.
        QTest::newRow("list, misspelt method")
            << "liste = []\nliste.apend(3)\n"
            << "reportAttributeAccessIssue" << kCannotAccess.arg("list[int]", "apend") << 1 << false;
        // "a.x == 3" starts like a giving but compares. A search for the name followed by an
        // equals sign would be fooled by the first of the two.
        QTest::newRow("only compared, never given")
            << "class A:\n    pass\na = A()\nif a.x == 3:\n    pass\n"
            << "reportAttributeAccessIssue" << kCannotAccess.arg("A", "x") << 3 << false;
        // Turkish names are names: the dictionary and the class of the learner's
        const QString stock = "ürünler = {\"elma\": 3}\nprint(max(ürünler, key=ürünler.get))\n";
        // The letters ü and ş must count as parts of a name. A search that knows only ASCII
        // letters would cut ürünler apart and keep the false alarm.
        QTest::newRow("Turkish dictionary") << stock << "reportCallIssue" << kNoOverload.arg("max") << 1 << true;
        QTest::newRow("Turkish dictionary, argument")
            << stock << "reportArgumentType" << kKeyArgument.arg("max") << 1 << true;
        const QString bird = "class Kuş:\n    pass\n\n\nkuş = Kuş()\nkuş.renk = \"mavi\"\nprint(kuş.renk)\n";
        QTest::newRow("Turkish class, attribute given")
            << bird << "reportAttributeAccessIssue" << kCannotAssign.arg("Kuş", "renk") << 5 << true;
        QTest::newRow("Turkish class, given attribute read")
            << bird << "reportAttributeAccessIssue" << kCannotAccess.arg("Kuş", "renk") << 6 << true;
        // the other arguments must be ones the function takes
        const QString marks = "notlar = {\"Ali\": 70}\n";
        // max has no reverse parameter, so this call raises TypeError although key=notlar.get is
        // in order.
        QTest::newRow("max key=get reverse") << marks + "print(max(notlar, key=notlar.get, reverse=True))\n"
                                             << "reportCallIssue" << kNoOverload.arg("max") << 1 << false;
        // max takes default as a keyword, so it is accepted beside the key.
        QTest::newRow("max key=get default") << marks + "print(max(notlar, key=notlar.get, default=None))\n"
                                             << "reportCallIssue" << kNoOverload.arg("max") << 1 << true;
        // The mirror of the two rows above: sorted takes reverse but not default. The accepted
        // keywords therefore depend on the function called.
        QTest::newRow("sorted key=get default") << marks + "print(sorted(notlar, key=notlar.get, default=0))\n"
                                                << "reportCallIssue" << kNoOverload.arg("sorted") << 1 << false;
        // What secenek holds cannot be read from the call, so it may carry a keyword min refuses.
        // In doubt the report stays.
        QTest::newRow("min key=get, unpacked keywords")
            << marks + "print(min(notlar, key=notlar.get, **secenek))\n" << "reportCallIssue"
            << kNoOverload.arg("min") << 1 << false;
        // The star spreads the keys into separate arguments, so max no longer receives the
        // dictionary as its one iterable; with a single key it would try to walk over that key's
        // letters.
        QTest::newRow("max key=get, unpacked positional")
            << marks + "print(max(*notlar, key=notlar.get))\n" << "reportCallIssue" << kNoOverload.arg("max") << 1
            << false;
        // the code in an f-string's braces is code
        QTest::newRow("max key=get in an f-string")
            << marks + "print(f\"En iyi: {max(notlar, key=notlar.get)}\")\n" << "reportCallIssue"
            << kNoOverload.arg("max") << 1 << true;
        QTest::newRow("max key=get in an f-string, argument")
            << marks + "print(f\"En iyi: {max(notlar, key=notlar.get)}\")\n" << "reportArgumentType"
            << kKeyArgument.arg("max") << 1 << true;
        // The real call takes its key from liste, not from notlar. The matching call stands
        // between doubled braces, which are plain text in an f-string, so it must not excuse the
        // real one.
        QTest::newRow("max key=get only as the text of an f-string")
            << marks + "print(max(notlar, key=liste.get), f\"{{max(notlar, key=notlar.get)}}\")\n"
            << "reportCallIssue" << kNoOverload.arg("max") << 1 << false;
        QTest::newRow("call split over lines")
            << marks + "print(max(\n    notlar,\n    key=notlar.get,\n))\n" << "reportCallIssue"
            << kNoOverload.arg("max") << 1 << true;
        // s.keys() walks the same keys as s itself, so get of s still suits it although the two
        // texts differ.
        QTest::newRow("keys of the same dictionary")
            << "s = {}\nprint(max(s.keys(), key=s.get))\n" << "reportCallIssue" << kNoOverload.arg("max") << 1 << true;
        // the key of another dictionary, or no iterable at all, fails when run
        QTest::newRow("sorted by another dictionary")
            << "notlar = [70]\nisimler = {}\nprint(sorted(notlar, key=isimler.get))\n"
            << "reportCallIssue" << kNoOverload.arg("sorted") << 2 << false;
        QTest::newRow("max without an iterable")
            << "sayac = {}\nprint(max(key=sayac.get))\n" << "reportCallIssue" << kNoOverload.arg("max") << 1 << false;
        // Given two positional arguments, max compares s and t themselves instead of the keys of
        // s, so s.get would be asked for whole containers.
        QTest::newRow("two iterables")
            << "s = {}\nprint(max(s, t, key=s.get))\n" << "reportCallIssue" << kNoOverload.arg("max") << 1 << false;
        // The call takes its key from u and walks over t. Only the comment holds a matching pair,
        // so comments have to be blanked before the search.
        QTest::newRow("get of the iterable only in a comment")
            << "s = {}\nprint(max(t, key=u.get))  # max(s, key=s.get)\n"
            << "reportCallIssue" << kNoOverload.arg("max") << 1 << false;
        // the attribute given to another class's object, later, or in a comment
        const QString two = "class Ogrenci:\n    def __init__(self, isim):\n        self.isim = isim\n\n\n"
                            "class Ders:\n    def __init__(self, ad):\n        self.ad = ad\n\n\n"
                            "o = Ogrenci(\"Ali\")\nprint(o.ad)\n";
        QTest::newRow("self of another class")
            << two << "reportAttributeAccessIssue" << kCannotAccess.arg("Ogrenci", "ad") << 11 << false;
        // a and b are objects of the same class, yet giving yas to a leaves b without it. The
        // object must match, not only the class and the attribute.
        QTest::newRow("another object")
            << "class K:\n    pass\na = K()\nb = K()\na.yas = 3\nprint(b.yas)\n"
            << "reportAttributeAccessIssue" << kCannotAccess.arg("K", "yas") << 5 << false;
        QTest::newRow("given after the read")
            << "class K:\n    pass\nk = K()\nprint(k.yas)\nk.yas = 3\n"
            << "reportAttributeAccessIssue" << kCannotAccess.arg("K", "yas") << 3 << false;
        QTest::newRow("given in a comment")
            << "class K:\n    pass\nk = K()\n# k.yas = 3\nprint(k.yas)\n"
            << "reportAttributeAccessIssue" << kCannotAccess.arg("K", "yas") << 4 << false;
        QTest::newRow("given in a text")
            << "class K:\n    pass\nk = K()\nprint(\"k.yas = 3\")\nprint(k.yas)\n"
            << "reportAttributeAccessIssue" << kCannotAccess.arg("K", "yas") << 4 << false;
        QTest::newRow("given in a text of three quotes")
            << "class K:\n    pass\nk = K()\n\"\"\"\nk.yas = 3\n\"\"\"\nprint(k.yas)\n"
            << "reportAttributeAccessIssue" << kCannotAccess.arg("K", "yas") << 6 << false;
        QTest::newRow("given earlier on the same line")
            << "class K:\n    pass\nk = K()\nk.yas = 3; print(k.yas)\n"
            << "reportAttributeAccessIssue" << kCannotAccess.arg("K", "yas") << 3 << true;
        // Inside one class a giving to self in any method counts for the others, without proof
        // that a() ran before b(). This is laxer than for ordinary functions, where attributeGiven
        // asks for a call.
        QTest::newRow("self of the same class")
            << "class K:\n    def a(self):\n        self.x = 1\n    def b(self):\n        print(self.x)\n"
            << "reportAttributeAccessIssue" << kCannotAccess.arg("K", "x") << 4 << true;
        // Both methods name their object self, but it is a different object in each class. The
        // class around the giving has to be the one in the message.
        QTest::newRow("self of another class, same name")
            << "class A:\n    def a(self):\n        self.x = 1\nclass K:\n    def b(self):\n        print(self.x)\n"
            << "reportAttributeAccessIssue" << kCannotAccess.arg("K", "x") << 5 << false;
        // The word class stands only in a comment, so K is not known to be the learner's own and
        // the exception does not apply.
        QTest::newRow("class only in a comment")
            << "# class K:\nk = K()\nk.yas = 3\n"
            << "reportAttributeAccessIssue" << kCannotAssign.arg("K", "yas") << 2 << false;
        // Source line and message are those of the first Kedi row, which is dropped; only the rule
        // differs. A table row therefore holds for the rule it names.
        QTest::newRow("pattern of another rule")
            << cat << "reportOptionalMemberAccess" << kCannotAssign.arg("Kedi", "yas") << 5 << false;
        // Without a source the call cannot be checked, and a report that cannot be judged stays.
        QTest::newRow("source unreadable") << QString() << "reportCallIssue" << kNoOverload.arg("max") << 0
                                           << false;
    }
    // Sends two records through apply: the one the row describes and a warning that no row is
    // about. The second shows that a drop takes out one record and leaves its neighbour.
    void filter()
    {
        QFETCH(QString, source);
        QFETCH(QString, rule);
        QFETCH(QString, message);
        QFETCH(int, line);
        QFETCH(bool, dropped);
        // The counts match the two records: one error and one warning. apply must lower them
        // together with the list, or the report would announce an error it no longer contains.
        nlohmann::ordered_json report = {
            {"version", "x"},
            {"diagnostics", {rec(qPrintable(rule), message, line), rec("reportX", "başka", 0, "warning")}},
            {"summary", {{"filesAnalyzed", 1}, {"errorCount", 1}, {"warningCount", 1}, {"informationCount", 0}}}};
        // apply changes the report in place; the checks below read the same object.
        rules.apply(report, source);
        QCOMPARE(report["diagnostics"].size(), size_t(dropped ? 1 : 2));
        // The dropped record is an error, so only errorCount moves, from 1 to 0. The warnings and
        // filesAnalyzed stay at 1.
        QCOMPARE(report["summary"]["errorCount"].get<int>(), dropped ? 0 : 1);
        QCOMPARE(report["summary"]["warningCount"].get<int>(), 1);
        QCOMPARE(report["summary"]["filesAnalyzed"].get<int>(), 1);
        // The neighbour stands last whether one or two records are left, so back() finds it in
        // both cases and also shows that its words were not changed.
        QCOMPARE(QString::fromStdString(report["diagnostics"].back()["message"].get<std::string>()),
                 QStringLiteral("başka"));
    }

    // Whether the object read was given the attribute before: the records
    // mark the attribute as the checker does, so the read they name is the
    // one judged.
    void attributeGiven_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("read"); // the object and attribute read on that line, e.g. "k.yas"
        QTest::addColumn<int>("occurrence"); // which of the line's reads of it (from 0)
        QTest::addColumn<bool>("dropped");

        const QString bird = "class Kus:\n    def __init__(self, ad):\n        self.ad = ad\n\n\n";
        // 5: the first line after the class
        QTest::newRow("given, read in an f-string")
            << bird + "o = Kus(\"a\")\no.numara = 12\nprint(f\"{o.ad} {o.numara}\")\n" << 7 << "o.numara" << 0
            << true;
        // The attribute's name ends at the conversion mark, and a second field is nested in the
        // format specifier. Neither may be taken for part of the expression read.
        QTest::newRow("given, read in an f-string with conversion and format specifier")
            << bird + "o = Kus(\"a\")\no.numara = 12\nprint(f'{o.numara!r:>{genislik}}')\n" << 7 << "o.numara"
            << 0 << true;
        QTest::newRow("given, read in a raw f-string of three quotes")
            << bird + "o = Kus(\"a\")\no.numara = 12\nprint(rf\"\"\"\\d\n{o.numara}\"\"\")\n" << 8 << "o.numara"
            << 0 << true;
        QTest::newRow("given only in an f-string's text")
            << bird + "o = Kus(\"a\")\nprint(f\"{{o.numara = 12}}\")\nprint(o.numara)\n" << 7 << "o.numara" << 0
            << false;
        // The equals sign in {o.numara=} asks Python to print the expression with its value. It is
        // a read, not a giving.
        QTest::newRow("given only as an f-string's {x=}")
            << bird + "o = Kus(\"a\")\nprint(f\"{o.numara=}\")\nprint(o.numara)\n" << 7 << "o.numara" << 0 << false;
        // the right side is read before the attribute is given
        QTest::newRow("k.yas = k.yas + 1, the read")
            << bird + "k = Kus(\"a\")\nk.yas = k.yas + 1\n" << 6 << "k.yas" << 1 << false;
        QTest::newRow("k.yas = k.yas + 1, a read below")
            << bird + "k = Kus(\"a\")\nk.yas = k.yas + 1\nprint(k.yas)\n" << 7 << "k.yas" << 0 << false;
        QTest::newRow("k.yas = k.yas + 1 after k.yas = 0")
            << bird + "k = Kus(\"a\")\nk.yas = 0\nk.yas = k.yas + 1\nprint(k.yas)\n" << 7 << "k.yas" << 1 << true;
        QTest::newRow("the right side over two lines")
            << bird + "k = Kus(\"a\")\nk.yas = (\n    k.yas + 1)\n" << 7 << "k.yas" << 0 << false;
        // The rule that lets self be given anywhere in the class still leaves out the statement
        // that contains the read.
        QTest::newRow("self.x = self.x + 1 only")
            << "class K:\n    def __init__(self):\n        self.x = self.x + 1\n" << 2 << "self.x" << 1 << false;
        // the same object in the same scope
        QTest::newRow("given in a function never called")
            << bird + "def boya(k):\n    k.renk = \"mavi\"\n\n\nk = Kus(\"a\")\nprint(k.renk)\n" << 10 << "k.renk"
            << 0 << false;
        QTest::newRow("given to another k in a function")
            << bird + "def yeni():\n    k = Kus(\"b\")\n    k.renk = 1\n    return k\n\n\nk = Kus(\"a\")\nprint(k.renk)\n"
            << 12 << "k.renk" << 0 << false;
        QTest::newRow("given and read in the same function")
            << bird + "def yeni():\n    k = Kus(\"b\")\n    k.renk = 1\n    print(k.renk)\n" << 8 << "k.renk" << 0
            << true;
        // a function reads the file's own object when it is called
        QTest::newRow("global object, given before the call")
            << bird + "k = Kus(\"a\")\nk.renk = 1\ndef goster():\n    print(k.renk)\ngoster()\n" << 8 << "k.renk" << 0
            << true;
        QTest::newRow("global object, function defined first")
            << bird + "def goster():\n    print(k.renk)\nk = Kus(\"a\")\nk.renk = 1\ngoster()\n" << 6 << "k.renk" << 0
            << true;
        QTest::newRow("global object, called before the giving")
            << bird + "def goster():\n    print(k.renk)\nk = Kus(\"a\")\ngoster()\nk.renk = 1\ngoster()\n" << 6
            << "k.renk" << 0 << false;
        // No call shows when the read would run, so nothing proves it comes after the giving and
        // the report stays.
        QTest::newRow("global object, never called")
            << bird + "k = Kus(\"a\")\nk.renk = 1\ndef goster():\n    print(k.renk)\n" << 8 << "k.renk" << 0 << false;
        // The parameter hides the file's k, and the object passed in is a new one without renk.
        QTest::newRow("a parameter of the same name")
            << bird + "k = Kus(\"a\")\nk.renk = 1\ndef goster(k):\n    print(k.renk)\ngoster(Kus(\"b\"))\n" << 8
            << "k.renk" << 0 << false;
        // Assigning to k inside goster makes it local there, so the giving to the file's k does
        // not reach the read.
        QTest::newRow("a local of the same name")
            << bird + "k = Kus(\"a\")\nk.renk = 1\ndef goster():\n    k = Kus(\"b\")\n    print(k.renk)\ngoster()\n"
            << 9 << "k.renk" << 0 << false;
        QTest::newRow("global object made anew before the call")
            << bird + "k = Kus(\"a\")\nk.renk = 1\ndef goster():\n    print(k.renk)\nk = Kus(\"b\")\ngoster()\n" << 8
            << "k.renk" << 0 << false;
        // The body follows the colon on the same line, with no indented block to mark it. It still
        // belongs to boya, which is never called.
        QTest::newRow("given in a one-line function")
            << bird + "def boya(k): k.renk = 1\nk = Kus(\"a\")\nprint(k.renk)\n" << 7 << "k.renk" << 0 << false;
        QTest::newRow("k made anew after the giving")
            << bird + "k = Kus(\"a\")\nk.renk = 1\nk = Kus(\"b\")\nprint(k.renk)\n" << 8 << "k.renk" << 0 << false;
        // Three statements on one line: give, make anew, read. The order within the line decides,
        // and occurrence 1 is the read in print.
        QTest::newRow("k made anew on the same line")
            << bird + "k = Kus(\"a\")\nk.renk = 1; k = Kus(\"b\"); print(k.renk)\n" << 6 << "k.renk" << 1 << false;
        // A for loop binds its variable as an assignment does, so inside the loop k is no longer
        // the object that got renk.
        QTest::newRow("k made anew by a loop")
            << bird + "k = Kus(\"a\")\nk.renk = 1\nfor k in [Kus(\"b\")]:\n    print(k.renk)\n" << 8 << "k.renk" << 0
            << false;
        // The counterpart of the rows above: only a rebinding between the giving and the read
        // cancels the giving, not one before it.
        QTest::newRow("k made anew before the giving")
            << bird + "k = Kus(\"a\")\nk = Kus(\"b\")\nk.renk = 1\nprint(k.renk)\n" << 8 << "k.renk" << 0 << true;
        QTest::newRow("read by a one-line if, not given")
            << bird + "k = Kus(\"a\")\nif k.ad: k.renk = 1\nif k.renk: x = 1\nprint(k.renk)\n" << 8 << "k.renk" << 0
            << true;
        // "k.renk: x = 1" after the if has the shape of a giving with a type, as in the next row.
        // The leading if makes it a read, so the attribute was never given.
        QTest::newRow("only read by a one-line if")
            << bird + "k = Kus(\"a\")\nif k.renk: x = 1\nprint(k.renk)\n" << 7 << "k.renk" << 0 << false;
        QTest::newRow("given with a type")
            << bird + "k = Kus(\"a\")\nk.renk: str = \"mavi\"\nprint(k.renk)\n" << 7 << "k.renk" << 0 << true;
        // A giving in a branch counts for reads below the branch, though it may not have run. A
        // wrong alarm for a correct program is weighed more heavily here than a failure only some
        // runs meet.
        QTest::newRow("given inside an if above")
            << bird + "k = Kus(\"a\")\nif k.ad:\n    k.renk = 1\nprint(k.renk)\n" << 8 << "k.renk" << 0 << true;
        // the same expression text is the same object
        QTest::newRow("given through an index")
            << bird + "sinif = [Kus(\"a\"), Kus(\"b\")]\nsinif[1].not_ort = 85\nprint(sinif[1].not_ort)\n" << 7
            << "sinif[1].not_ort" << 0 << true;
        // The blanks in "sinif [0] . not_ort" change nothing for Python, so the two object texts
        // are compared without regard to them.
        QTest::newRow("given through an index, blanks differ")
            << bird + "sinif = [Kus(\"a\")]\nsinif [0] . not_ort = 85\nprint(sinif[0].not_ort)\n" << 7
            << "sinif[0].not_ort" << 0 << true;
        // The index is part of the object's text: element 1 got the attribute, element 0 did not.
        QTest::newRow("another index")
            << bird + "sinif = [Kus(\"a\"), Kus(\"b\")]\nsinif[1].not_ort = 85\nprint(sinif[0].not_ort)\n" << 7
            << "sinif[0].not_ort" << 0 << false;
        QTest::newRow("the element replaced")
            << bird + "sinif = [Kus(\"a\")]\nsinif[0].not_ort = 85\nsinif[0] = Kus(\"b\")\nprint(sinif[0].not_ort)\n"
            << 8 << "sinif[0].not_ort" << 0 << false;
        QTest::newRow("given through a call")
            << bird + "okul = {\"9A\": [Kus(\"a\")]}\nokul.get(\"9A\")[0].puan = 3\nprint(okul.get(\"9A\")[0].puan)\n"
            << 7 << "okul.get(\"9A\")[0].puan" << 0 << true;
        QTest::newRow("given to a chain")
            << bird + "class Okul:\n    pass\n\n\nokul = Okul()\nokul.mudur = Kus(\"a\")\nokul.mudur.yas = 50\n"
               "print(okul.mudur.yas)\n"
            << 12 << "okul.mudur.yas" << 0 << true;
    }
    // Finds the column of the attribute in the chosen read, marks it in a single record as the
    // checker would, and looks at whether apply drops it. Exact columns matter since a line may
    // hold both a giving and a read of the same attribute.
    void attributeGiven()
    {
        QFETCH(QString, source);
        QFETCH(int, line);
        QFETCH(QString, read);
        QFETCH(int, occurrence);
        QFETCH(bool, dropped);
        // The column of the attribute's name in the chosen read, as the
        // checker marks it; the read's text may stand with other blanks.
        const QString text = source.split('\n').value(line);
        // The split is at the last dot: "okul.mudur.yas" gives the attribute "yas" and, on the
        // next line, the object "okul.mudur" with 14 - 3 - 1 = 10 characters.
        const QString attribute = read.section('.', -1);
        const QString object = read.left(read.size() - attribute.size() - 1);
        int column = -1;
        for (int i = 0, found = 0; i < text.size(); ++i) {
            // A match may not follow a letter, digit or underscore, or "k.yas" would also be found
            // inside a longer name such as "ok.yas".
            if (QStringRef(&text, i, text.size() - i).startsWith(read)
                && (i == 0 || !(text.at(i - 1).isLetterOrNumber() || text.at(i - 1) == '_'))) {
                // The count is compared before it goes up, so occurrence 0 is the first match and
                // 1 the second.
                if (found++ == occurrence) {
                    // Skips the object and the dot. In "k.yas = k.yas + 1" the second match starts
                    // at 8, so the column is 8 + 1 + 1 = 10 and the range below ends at 13.
                    column = i + object.size() + 1;
                    break;
                }
            }
        }
        // Guards the table itself: a row with a wrong line or read text fails here and prints the
        // line, instead of sending a record with column -1 that might pass as kept.
        QVERIFY2(column >= 0, qPrintable(text));
        // The message names K when the source starts with "class K:" and Kus otherwise. "class
        // Kus:" does not match that test, since the colon must follow the K directly.
        nlohmann::ordered_json report = {
            {"diagnostics",
             {rec("reportAttributeAccessIssue", kCannotAccess.arg(source.startsWith("class K:") ? "K" : "Kus", attribute),
                  line, "error", column, column + attribute.size())}},
            {"summary", {{"errorCount", 1}}}};
        rules.apply(report, source);
        // The record is alone in the report, so a drop must leave an empty list and an errorCount
        // of 0.
        QCOMPARE(report["diagnostics"].size(), size_t(dropped ? 0 : 1));
        QCOMPARE(report["summary"]["errorCount"].get<int>(), dropped ? 0 : 1);
    }

    // Pairs of an English message and the text the learner should see. Quoted types and names, and
    // the numbers, are carried over into the Turkish sentence.
    void english_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // Three lines, three separate translations: the first line and each addendum are matched
        // on their own and the indentation of 2 and 4 blanks is kept.
        QTest::newRow("tuple with addenda")
            << "Expression with type \"tuple[int, int, int]\" cannot be assigned to target tuple\n"
               "  Type \"tuple[int, int, int]\" is incompatible with target tuple\n"
               "    Tuple size mismatch; expected 2 but received 3"
            << "Sağdaki \"tuple[int, int, int]\" türündeki değer soldaki değişkenlere dağıtılamıyor\n"
               "  \"tuple[int, int, int]\" türü soldaki değişkenlerle uyuşmuyor\n"
               "    Değer sayısı tutmuyor: 2 değer bekleniyordu, 3 değer verildi";
        // An addendum may be indented with no-break spaces instead of plain ones. They must not
        // hinder the match, and they come back unchanged.
        QTest::newRow("addenda indented with no-break spaces")
            << QString::fromUtf8("Expression with type \"tuple[int]\" cannot be assigned to target tuple\n"
                                 "\u00a0\u00a0Tuple size mismatch; expected 2 but received 1")
            << QString::fromUtf8("Sağdaki \"tuple[int]\" türündeki değer soldaki değişkenlere dağıtılamıyor\n"
                                 "\u00a0\u00a0Değer sayısı tutmuyor: 2 değer bekleniyordu, 1 değer verildi");
        QTest::newRow("wildcard") << "Wildcard import from a library not allowed"
                                  << "Bir kütüphaneden \"import *\" ile her şeyi almak önerilmez";
        // Two values are carried over, and each has to land in its own place: the method first,
        // the class second.
        QTest::newRow("two markers")
            << "Method \"ses\" is not marked as override but is overriding a method in class \"Hayvan\""
            << "\"ses\" metodu override olarak işaretli değil, ama \"Hayvan\" sınıfındaki bir metodu geçersiz "
               "kılıyor";
        QTest::newRow("Turkish stays") << "\"return\" yalnızca bir işlev içinde kullanılabilir"
                                       << "\"return\" yalnızca bir işlev içinde kullanılabilir";
        // The message begins with the words of the wildcard row but goes on. A line is translated
        // only when the whole of it matches, so no half-Turkish sentence can arise.
        QTest::newRow("only a part is English")
            << "Wildcard import from a library not allowed here" << "Wildcard import from a library not allowed here";
    }
    // The source has no call and no attribute, so the record survives the filters and only its
    // words are tested. errorCount must stay at 1, since rewording removes nothing.
    void english()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        nlohmann::ordered_json report = {{"diagnostics", {rec("reportAssignmentType", message, 0)}},
                                         {"summary", {{"errorCount", 1}}}};
        rules.apply(report, QStringLiteral("a, b = 1, 2, 3\n"));
        QCOMPARE(QString::fromStdString(report["diagnostics"][0]["message"].get<std::string>()), shown);
        QCOMPARE(report["summary"]["errorCount"].get<int>(), 1);
    }

    // The beginner's messages in plain Turkish, the names they quote kept
    // and the types shown as what they are.
    void plainTurkish_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // The advice shared by the three rows that mix a text with a number, where str() or int()
        // really helps. It starts with the full stop that ends the sentence before it.
        const QString sameType = QStringLiteral(". Değerlerin türlerini kontrol et: gerekirse birini öbürünün "
                                                "türüne çevir (metne str() ile, tam sayıya int() ile).");
        // The types appear as kinds: Literal['Yaşın: '] becomes "metin" and Literal[15] becomes
        // "tam sayı". The value inside the text, with its colon and blank, must not disturb the
        // match.
        QTest::newRow("text plus number")
            << "İşleç \"+\", \"Literal['Yaşın: ']\" ve \"Literal[15]\" türleri için desteklenmiyor"
            << "\"+\" işlemi metin ile tam sayı arasında yapılamaz" + sameType;
        QTest::newRow("input compared with a number")
            << "İşleç \">\", \"str\" ve \"Literal[18]\" türleri için desteklenmiyor"
            << "\">\" işlemi metin ile tam sayı arasında yapılamaz" + sameType;
        QTest::newRow("float plus text")
            << "İşleç \"+\", \"float\" ve \"str\" türleri için desteklenmiyor"
            << "\"+\" işlemi ondalıklı sayı ile metin arasında yapılamaz" + sameType;
        // the advice holds for the types named: no str()/int() for a list,
        // None or two texts
        const QString toList = QStringLiteral(". Bir listeye + ile yalnızca başka bir liste eklenebilir: tek bir eleman "
                                              "eklemek için append() kullan (liste.append(x)) ya da elemanı köşeli "
                                              "parantez içine al (liste + [x]).");
        QTest::newRow("list plus number")
            << "İşleç \"+\", \"list[int]\" ve \"Literal[3]\" türleri için desteklenmiyor"
            << "\"+\" işlemi liste ile tam sayı arasında yapılamaz" + toList;
        // The sentence keeps the order of the operands, while the advice is the same on whichever
        // side the list stands.
        QTest::newRow("number plus list")
            << "İşleç \"+\", \"int\" ve \"list[str]\" türleri için desteklenmiyor"
            << "\"+\" işlemi tam sayı ile liste arasında yapılamaz" + toList;
        // The checker has a second wording that also names the expected type. It leads to the same
        // sentence, and the expected type is left out.
        QTest::newRow("list plus number, expected type named")
            << "\"+\" işleci, beklenen tür \"list[int]\" olduğunda \"list[int]\" ve \"Literal[3]\" türleri için "
               "desteklenmez"
            << "\"+\" işlemi liste ile tam sayı arasında yapılamaz" + toList;
        // The advice depends on the operator as well as the types: append() would help with +, but
        // for / the elements have to be taken one by one.
        QTest::newRow("list divided by a number")
            << "İşleç \"/\", \"list[int]\" ve \"Literal[2]\" türleri için desteklenmiyor"
            << "\"/\" işlemi liste ile tam sayı arasında yapılamaz. Bu işlem listenin kendisiyle yapılamaz: "
               "elemanlarıyla yapmak için onları bir döngüyle tek tek al (for x in liste:).";
        QTest::newRow("None plus number")
            << "İşleç \"+\", \"None\" ve \"Literal[1]\" türleri için desteklenmiyor"
            << "\"+\" işlemi None (boş değer) ile tam sayı arasında yapılamaz. Değerlerden biri None (boş değer): "
               "değişkene burada bir değer verildiğinden, onu veren fonksiyonun da return ile bir değer "
               "döndürdüğünden emin ol.";
        QTest::newRow("text minus text")
            << "İşleç \"-\", \"Literal['elma']\" ve \"Literal['e']\" türleri için desteklenmiyor"
            << "\"-\" işlemi metin ile metin arasında yapılamaz. Metinler + ile birleştirilir, * ile bir sayı kadar "
               "tekrarlanır; başka bir işlem yapılamaz. Metinden bir parçayı çıkarmak için replace() kullanabilirsin "
               "(metin.replace(\"e\", \"\")).";
        // A text is involved, but the other side is a dictionary, so the advice speaks of str()
        // only and leaves out int().
        QTest::newRow("text plus a dictionary")
            << "İşleç \"+\", \"str\" ve \"dict[str, int]\" türleri için desteklenmiyor"
            << "\"+\" işlemi metin ile sözlük arasında yapılamaz. Değerlerin türlerini kontrol et: bir metinle yalnızca "
               "başka bir metin birleştirilebilir; bir değeri metne çevirmek için str() kullan.";
        // A class without a Turkish word keeps its name in quotes, and a union is joined with "ya
        // da". No conversion is suggested, as none is known to work for such a class.
        QTest::newRow("a class of the learner's plus a number")
            << "İşleç \"+\", \"Kedi\" ve \"int | float\" türleri için desteklenmiyor"
            << "\"+\" işlemi \"Kedi\" ile tam sayı ya da ondalıklı sayı arasında yapılamaz. Değerlerin türlerini "
               "kontrol et: değişkenlerin burada beklediğin türde değerler tuttuğundan emin ol.";
        // a number or a text is iterated: plain words, not the checker's
        QTest::newRow("for over a number")
            << QString::fromUtf8("\"Literal[5]\" yeniden kullanılamaz\n\u00a0\u00a0\"__iter__\" metodu tanımlanmadı")
            << QString::fromUtf8("tam sayı üzerinde döngüyle dolaşılamaz (bir sayıya kadar saymak için range() "
                                 "kullanılır).\n\u00a0\u00a0Döngüyle yalnızca birden çok eleman tutan bir değerin "
                                 "(liste, metin, demet, sözlük, küme ya da range(...)) üzerinde dolaşılabilir.");
        // two types of one kind are told apart by their own names
        QTest::newRow("a function for another function")
            << "\"Overload[(key: str) -> int]\" türünde bağımsız değişken, \"sorted\" işlevi içinde \"key\" türündeki "
               "\"(int) -> SupportsRichComparison\" parametresine atanamaz"
            << "\"sorted\" fonksiyonunun \"key\" parametresine \"Overload[(key: str) -> int]\" verilemez; orada "
               "\"(int) -> SupportsRichComparison\" bekleniyor.";
        // The operator has a single operand here, so the sentence drops "arasında" and gives no
        // advice about a second value.
        QTest::newRow("minus before a text")
            << "\"-\" işleci \"Literal['a']\" türü için desteklenmiyor" << "\"-\" işlemi metin ile yapılamaz.";
        QTest::newRow("undefined name")
            << "\"prnt\" tanımlanmadı"
            << "\"prnt\" diye bir ad tanımlı değil: yazımını kontrol et ya da kullanmadan önce ona bir değer ver "
               "(bir metinse tırnak içine al).";
        // The addendum only repeats that the attribute is unknown, so it goes together with its
        // line break and the result is a single line.
        QTest::newRow("misspelt method of a text, addendum gone")
            << QString::fromUtf8("Sınıf \"Literal['ayşe']\" için \"uper\" özniteliğine erişilemiyor\n"
                                 "\u00a0\u00a0\"uper\" özniteliği bilinmiyor")
            << "metin için \"uper\" diye bir özellik ya da metot yok: yazımını kontrol et.";
        QTest::newRow("misspelt method of the learner's class")
            << "Sınıf \"Kedi\" için \"miyav\" özniteliğine erişilemiyor"
            << "\"Kedi\" için \"miyav\" diye bir özellik ya da metot yok: yazımını kontrol et.";
        // type[Kuş] means the class itself and not an object of it, so the text says "sınıfı" and
        // shows the bare name.
        QTest::newRow("attribute of a class itself")
            << "Sınıf \"type[Kuş]\" için \"renk\" özniteliğine erişilemiyor"
            << "\"Kuş\" sınıfı için \"renk\" diye bir özellik ya da metot yok: yazımını kontrol et.";
        // The checker names the member first and the module second, while the Turkish sentence
        // needs them the other way round.
        QTest::newRow("misspelt module member")
            << "\"squareroot\", \"math\" modülünün bilinen bir özniteliği değil"
            << "\"math\" modülünde \"squareroot\" diye bir şey yok: yazımını kontrol et.";
        QTest::newRow("missing module")
            << "\"turtel\" adlı içeri aktarma çözümlenemedi"
            << "\"turtel\" adında bir modül bulunamadı: adını doğru yazıp yazmadığını kontrol et; doğru yazdıysan "
               "bu modül bilgisayarında kurulu değil.";
        QTest::newRow("too many arguments")
            << "2 konumsal bağımsız değişken bekleniyordu"
            << "Parantez içine fazla değer yazdın: burada en çok 2 değer verilebilir.";
        QTest::newRow("missing argument")
            << "\"ad\" parametresi için bağımsız değişken eksik"
            << "\"ad\" parametresine değer verilmedi: çağırırken parantez içine onun değerini de yaz.";
        QTest::newRow("bad dedent")
            << "Girintisiz miktar önceki girintiyle eşleşmiyor"
            << "Bu satırın girintisi üstteki satırların hiçbirine uymuyor: aynı bloktaki satırları aynı sayıda "
               "boşlukla başlat.";
        // Three lines become two: the first is reworded, the second is shown with the kind of the
        // value, and the deepest one about "__float__" goes. The parameter's type keeps its own
        // name because it has no plain word.
        QTest::newRow("argument of a wrong type, addenda plain or gone")
            << QString::fromUtf8("\"Literal['16']\" türünde bağımsız değişken, \"sqrt\" işlevi içinde \"x\" türündeki "
                                 "\"_SupportsFloatOrIndex\" parametresine atanamaz\n"
                                 "\u00a0\u00a0\"Literal['16']\", \"SupportsFloat\" protokol ayarlarıyla uyumsuz\n"
                                 "\u00a0\u00a0\u00a0\u00a0\"__float__\" yok")
            << QString::fromUtf8("\"sqrt\" fonksiyonunun \"x\" parametresine metin verilemez; orada "
                                 "\"_SupportsFloatOrIndex\" bekleniyor.\n"
                                 "\u00a0\u00a0metin, \"SupportsFloat\" yerine kullanılamaz.");
        // The list must be split at the comma between the arguments only, and the union inside the
        // second one kept together: Literal[True] gives the truth value, list[str] | None gives
        // "liste ya da None (boş değer)".
        QTest::newRow("argument types listed")
            << "\"sort\" için aşırı yüklemelerin hiçbiri sağlanan bağımsız değişkenlerle eşleşmiyor\n"
               "  Bağımsız değişken türleri: (Literal[True], list[str] | None)"
            << "\"sort\" bu değerlerle çağrılamaz: parantez içindeki değerlerin sayısını ve türünü kontrol et.\n"
               "  Verilen değerlerin türleri: mantıksal değer (True ya da False), liste ya da None (boş değer)";
        // a line no row knows keeps its words, its literal types made plain
        QTest::newRow("literal types of an unknown line")
            << "\"Literal[1]\" ile \"tuple[Literal['a', 'b'], Literal[2]]\" bilinmeyen bir satır"
            << "\"int\" ile \"tuple[str, int]\" bilinmeyen bir satır";
        // in quotes in the Turkish text a type is shown as the checker writes it
        QTest::newRow("quoted type of an English row")
            << "Expression with type \"tuple[Literal[1], Literal[2]]\" cannot be assigned to target tuple"
            << "Sağdaki \"tuple[int, int]\" türündeki değer soldaki değişkenlere dağıtılamıyor";
    }
    // The rule reportX and a source of one plain assignment give the filters nothing to act on, so
    // the result depends on the message alone.
    void plainTurkish()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        nlohmann::ordered_json report = {{"diagnostics", {rec("reportX", message, 0)}}, {"summary", {{"errorCount", 1}}}};
        rules.apply(report, QStringLiteral("x = 1\n"));
        QCOMPARE(QString::fromStdString(report["diagnostics"][0]["message"].get<std::string>()), shown);
    }

    // The words for types, tested apart from the sentences above that use them.
    void typeKind_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("kind");
        QTest::newRow("text literal") << "Literal['Yaşın: ']" << "metin";
        // The first closing bracket is inside a quoted text. The end of the literal has to be
        // found outside the quotes, and two texts still give one kind.
        QTest::newRow("text literal with a bracket") << "Literal['a]b', 'c']" << "metin";
        QTest::newRow("negative number") << "Literal[-5]" << "tam sayı";
        // True is written without quotes like a number, yet it must not be called a whole number.
        QTest::newRow("truth") << "Literal[True]" << "mantıksal değer (True ya da False)";
        QTest::newRow("float") << "float" << "ondalıklı sayı";
        QTest::newRow("dictionary") << "dict[str, int]" << "sözlük";
        QTest::newRow("keys") << "dict_keys[str, int]" << "sözlüğün anahtarları (keys)";
        QTest::newRow("union") << "int | str | None" << "tam sayı ya da metin ya da None (boş değer)";
        // Both members give the same word, which is then said once instead of "tam sayı ya da tam
        // sayı".
        QTest::newRow("union of literals") << "Literal[1] | Literal[2]" << "tam sayı";
        QTest::newRow("function") << "(x: int) -> str" << "fonksiyon";
        QTest::newRow("module") << "Module(\"math\")" << "\"math\" modülü";
        QTest::newRow("own class") << "Öğrenci" << "\"Öğrenci\"";
        // Only the outer name is shown; the types in brackets are left out for a class that has no
        // Turkish word.
        QTest::newRow("generic class") << "deque[int]" << "\"deque\"";
    }
    // typeKind is called on the class, without an object, so this answer does not come from the
    // loaded tables. QTEST compares it with the row's column "kind".
    void typeKind()
    {
        QFETCH(QString, type);
        QTEST(checkerreport::ReportRules::typeKind(type), "kind");
    }

    // Only code is searched: comments and the insides of texts are blank,
    // every column where it was.
    void codeOnly_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("code");
        // The blanks from the hash on are part of the expected value: 16 characters go in and 16
        // come out, so a column found in the blanked line is also right in the source.
        QTest::newRow("comment") << QStringList{"x = 1  # k.a = 2"} << QStringList{"x = 1           "};
        QTest::newRow("texts") << QStringList{"print(\"k.a = 2\", 'b#c')"} << QStringList{"print(\"       \", '   ')"};
        // The quote after the backslash does not end the text, so a, backslash, quote and b become
        // four blanks and the comment starts only after the real closing quote.
        QTest::newRow("escaped quote") << QStringList{"s = \"a\\\"b\" # c"} << QStringList{"s = \"    \"    "};
        // The open text is carried from line to line: the middle line turns into seven blanks, and
        // the code after the closing quotes is code again.
        QTest::newRow("three quotes over lines")
            << QStringList{"s = \"\"\"a", "k.a = 1", "b\"\"\" + t  # x"} << QStringList{"s = \"\"\" ", "       ", " \"\"\" + t     "};
        // A text in single quotes cannot run over a line end without a backslash. Ending it there
        // keeps one forgotten quote from blanking the rest of the file.
        QTest::newRow("unclosed text ends with its line")
            << QStringList{"print(\"a", "k.a = 1"} << QStringList{"print(\" ", "k.a = 1"};
        QTest::newRow("hash inside a text") << QStringList{"s = '#'; k.a = 1"} << QStringList{"s = ' '; k.a = 1"};
        // an f-string's fields are code; its text, escapes, conversion and format specifier are not
        QTest::newRow("f-string fields") << QStringList{"print(f\"Ad: {o.ad} {o.numara}\")"}
                                         << QStringList{"print(f\"    {o.ad} {o.numara}\")"};
        // The field contains a text of its own, whose inside is blanked too, while the hash
        // between the fields is text and starts no comment.
        QTest::newRow("f-string, nested quotes")
            << QStringList{"f\"{d['a']} #{x}\""} << QStringList{"f\"{d[' ']}  {x}\""};
        QTest::newRow("f-string, doubled braces")
            << QStringList{"f'{{k.a}} = {k.b}'"} << QStringList{"f'          {k.b}'"};
        // The conversion and format specifier are blanked, but the nested {w} is code again. In
        // the second field only the first colon opens the specifier; the later one is part of it.
        QTest::newRow("f-string, conversion and format specifier")
            << QStringList{"f\"{x!r:>{w}} {y:%H:%M}\""} << QStringList{"f\"{x    {w}} {y      }\""};
        // An exclamation mark followed by an equals sign is a comparison, not the start of a
        // conversion such as !r.
        QTest::newRow("f-string, != is code") << QStringList{"f\"{a != b}\""} << QStringList{"f\"{a != b}\""};
        // The last equals sign is blanked, so that "k.a=" cannot be taken for a giving by the
        // search that works on this text.
        QTest::newRow("f-string, the {x=} of a debug print")
            << QStringList{"f\"{k.a=}, {k.b = }\""} << QStringList{"f\"{k.a }  {k.b   }\""};
        QTest::newRow("f-string of three quotes over lines")
            << QStringList{"s = f\"\"\"a", "{k.a} b", "c\"\"\" + t"} << QStringList{"s = f\"\"\" ", "{k.a}  ", " \"\"\" + t"};
        // The prefix may be in either order and case. With b the braces mean nothing, so the whole
        // inside is blanked.
        QTest::newRow("prefixes rf, fr, F, and b is no f-string")
            << QStringList{"rf\"\\d{k.a}\" + Fr'{k.b}\\n' + F\"{k.c}\" + b\"{k.d}\""}
            << QStringList{"rf\"  {k.a}\" + Fr'{k.b}  ' + F\"{k.c}\" + b\"     \""};
        // A backslash does not escape a brace in an f-string, so the field still opens and only
        // the backslash is blanked.
        QTest::newRow("f-string, a backslash before a brace")
            << QStringList{"f\"\\{k.a}\""} << QStringList{"f\" {k.a}\""};
        // These braces hold a character's name and open no field. All 15 characters of the escape
        // are blanked, and the field after it is found as usual.
        QTest::newRow("f-string, a named character")
            << QStringList{"f\"\\N{DEGREE SIGN}{t}\""} << QStringList{"f\"               {t}\""};
        // The closing quote is taken as part of the open field, so the line stays as it is; the
        // next line starts as plain code.
        QTest::newRow("f-string, a field left open ends with its line")
            << QStringList{"print(f\"{x\"", "k.a = 1"} << QStringList{"print(f\"{x\"", "k.a = 1"};
        QTest::newRow("f-string in a field") << QStringList{"f\"{f'{k.a}x'}\""} << QStringList{"f\"{f'{k.a} '}\""};
    }
    void codeOnly()
    {
        QFETCH(QStringList, lines);
        QTEST(checkerreport::ReportRules::codeOnly(lines), "code");
    }

    // A file cut anywhere (the learner is still typing it) keeps every line
    // its length once blanked, and the filter judges its records without
    // reading outside it.
    void cutSourcesKeepTheirShape()
    {
        // Holds the constructs whose state runs over characters or lines: nested fields, three
        // quotes, a named character, a continued line and brackets left open. Cutting it at each
        // place tries the half-written form of them.
        const QString full = QString::fromUtf8(
            "class Kuş:\n    def __init__(self, ad):  # ad\n        self.ad = ad\n\n\n"
            "k = Kuş(\"a\"); k.renk = f'{k.ad!r:>{10}}'\nprint(rf\"\"\"\\d{k.renk}\n{{x}}\"\"\", k.renk)\n"
            "s = f\"\\N{DEGREE SIGN} {max(d, key=d.get)}\" \\\n    + 'a\\\nb'\n"
            "def f(x=(1,\n      2)):\n    return [x.y for x in k.renk]\nf()\n");
        // Both ends are included: n = 0 gives an empty source, which still splits into one empty
        // line, and the last n gives the whole text.
        for (int n = 0; n <= full.size(); ++n) {
            const QString source = full.left(n);
            const QStringList lines = source.split('\n');
            const QStringList code = checkerreport::ReportRules::codeOnly(lines);
            // QCOMPARE leaves the function when it fails, so the loop below does not index a list
            // that turned out too short.
            QCOMPARE(code.size(), lines.size());
            for (int i = 0; i < lines.size(); ++i)
                QCOMPARE(code.at(i).size(), lines.at(i).size());
            for (int line = 0; line < lines.size(); ++line) {
                // The columns are wrong on purpose: 0 to 200 reaches past the end of the lines,
                // and 3 to 1 ends before it starts. apply has to cope with ranges that do not fit
                // the text.
                nlohmann::ordered_json report = {
                    {"diagnostics",
                     {rec("reportAttributeAccessIssue", kCannotAccess.arg("Kuş", "renk"), line, "error", 0, 200),
                      rec("reportCallIssue", kNoOverload.arg("max"), line, "error", 3, 1)}},
                    {"summary", {{"errorCount", 2}}}};
                rules.apply(report, source);
                // Which records go depends on the cut, so only an upper bound is checked. The
                // point is that apply comes back at all for each cut and each line.
                QVERIFY(report["diagnostics"].size() <= 2);
            }
        }
    }

    // Without the tables the report goes through as it came.
    void missingTables()
    {
        // Made without the "Config" entry that initTestCase passes, so load finds no tables under
        // this folder.
        TempProgramDir empty;
        QString home = empty.path();
        home.chop(1);
        // A second object, so the shared rules keep their tables whatever order the tests run in.
        checkerreport::ReportRules none;
        none.load(home);
        QVERIFY(none.filters.isEmpty());
        QVERIFY(none.texts.isEmpty());
        nlohmann::ordered_json report = {
            {"diagnostics", {rec("reportCallIssue", kNoOverload.arg("max"), 0)}},
            {"summary", {{"errorCount", 1}}}};
        // The same kind of call and message is dropped by the loaded rules in filter(). That it
        // stays here shows the decision comes from the tables and is not built into apply.
        none.apply(report, QStringLiteral("print(max(s, key=s.get))\n"));
        QCOMPARE(report["diagnostics"].size(), size_t(1));
        QCOMPARE(report["summary"]["errorCount"].get<int>(), 1);
    }
};

// Supplies main and runs the slots of the class. The moc file is included after the class because
// Q_OBJECT is used in a .cpp file, and the generated code needs the full class definition above
// it.
QTEST_MAIN(TestTeachingReport)
#include "tst_teaching_report.moc"
