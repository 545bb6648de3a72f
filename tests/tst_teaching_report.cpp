// The shipped tables that the coordinator applies to every checker report:
// false alarms of correct beginner programs go, the same reports about real
// mistakes stay, English lines become Turkish, and the counts follow.
#include "Components/SyntaxChecker/checkerreport.h"
#include "tempprogramdir.h"

#include <QtTest>

namespace {

Diagnostic rec(const char *rule, const QString &message, int line, const char *severity = "error")
{
    return Diagnostic{{"file", "/tmp/a.py"},
                      {"severity", severity},
                      {"message", message.toStdString()},
                      {"range",
                       {{"start", {{"line", line}, {"character", 0}}}, {"end", {{"line", line}, {"character", 4}}}}},
                      {"rule", rule}};
}

const QString kNoOverload = QStringLiteral("\"%1\" için aşırı yüklemelerin hiçbiri sağlanan bağımsız değişkenlerle "
                                           "eşleşmiyor");
const QString kKeyArgument = QStringLiteral("\"Overload[...]\" türünde bağımsız değişken, \"%1\" işlevi içinde "
                                            "\"key\" türündeki \"(str) -> int\" parametresine atanamaz");
const QString kCannotAssign =
    QStringLiteral("Sınıf \"%1\" için \"%2\" özniteliği atanamıyor\n  \"%2\" özniteliği bilinmiyor");
const QString kCannotAccess =
    QStringLiteral("Sınıf \"%1\" için \"%2\" özniteliğine erişilemiyor\n  \"%2\" özniteliği bilinmiyor");

} // namespace

class TestTeachingReport : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    checkerreport::ReportRules rules;

private slots:
    void initTestCase()
    {
        dir = std::make_unique<TempProgramDir>(QStringList{"Config"});
        QString home = dir->path();
        home.chop(1);
        rules.load(home);
        QVERIFY(rules.filters.size() >= 4);
        QVERIFY(rules.texts.size() >= 90);
    }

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
        QTest::newRow("sorted key=get, blanks")
            << "n = {}\nfor ad in sorted(n, key = n . get, reverse=True):\n    pass\n"
            << "reportCallIssue" << kNoOverload.arg("sorted") << 1 << true;
        QTest::newRow("min key=get of an attribute")
            << "print(min(self.puan, key=self.puan.get))\n"
            << "reportCallIssue" << kNoOverload.arg("min") << 0 << true;
        // get called is a value, not a key function: that report is real
        QTest::newRow("key=d.get() called")
            << "print(max(d, key=d.get()))\n" << "reportCallIssue" << kNoOverload.arg("max") << 0 << false;
        QTest::newRow("sum with three numbers")
            << "print(sum(1, 2, 3))\n" << "reportCallIssue" << kNoOverload.arg("sum") << 0 << false;
        QTest::newRow("max without get on the line")
            << "a = max(1, key=len)\nb = d.get\n" << "reportCallIssue" << kNoOverload.arg("max") << 0 << false;
        QTest::newRow("other call issue on a key=get line")
            << "print(max(s, key=s.get), topla(1, 2, 3))\n"
            << "reportCallIssue" << QString("2 konumsal bağımsız değişken bekleniyordu") << 0 << false;

        const QString cat = "class Kedi:\n    def __init__(self, ad):\n        self.ad = ad\n\n"
                            "k = Kedi(\"Tekir\")\nk.yas = 3\nprint(k.yas)\nk.miyavla()\n";
        QTest::newRow("own class, attribute given")
            << cat << "reportAttributeAccessIssue" << kCannotAssign.arg("Kedi", "yas") << 5 << true;
        QTest::newRow("own class, given attribute read")
            << cat << "reportAttributeAccessIssue" << kCannotAccess.arg("Kedi", "yas") << 6 << true;
        QTest::newRow("own class, misspelt method")
            << cat << "reportAttributeAccessIssue" << kCannotAccess.arg("Kedi", "miyavla") << 7 << false;
        QTest::newRow("library class, attribute given")
            << "import turtle\nt = turtle.Turtle()\nt.hiz = 5\n"
            << "reportAttributeAccessIssue" << kCannotAssign.arg("Turtle", "hiz") << 2 << false;
        QTest::newRow("list, misspelt method")
            << "liste = []\nliste.apend(3)\n"
            << "reportAttributeAccessIssue" << kCannotAccess.arg("list[int]", "apend") << 1 << false;
        QTest::newRow("only compared, never given")
            << "class A:\n    pass\na = A()\nif a.x == 3:\n    pass\n"
            << "reportAttributeAccessIssue" << kCannotAccess.arg("A", "x") << 3 << false;
        QTest::newRow("pattern of another rule")
            << cat << "reportOptionalMemberAccess" << kCannotAssign.arg("Kedi", "yas") << 5 << false;
        QTest::newRow("source unreadable") << QString() << "reportCallIssue" << kNoOverload.arg("max") << 0
                                           << false;
    }
    void filter()
    {
        QFETCH(QString, source);
        QFETCH(QString, rule);
        QFETCH(QString, message);
        QFETCH(int, line);
        QFETCH(bool, dropped);
        nlohmann::ordered_json report = {
            {"version", "x"},
            {"diagnostics", {rec(qPrintable(rule), message, line), rec("reportX", "başka", 0, "warning")}},
            {"summary", {{"filesAnalyzed", 1}, {"errorCount", 1}, {"warningCount", 1}, {"informationCount", 0}}}};
        rules.apply(report, source);
        QCOMPARE(report["diagnostics"].size(), size_t(dropped ? 1 : 2));
        QCOMPARE(report["summary"]["errorCount"].get<int>(), dropped ? 0 : 1);
        QCOMPARE(report["summary"]["warningCount"].get<int>(), 1);
        QCOMPARE(report["summary"]["filesAnalyzed"].get<int>(), 1);
        QCOMPARE(QString::fromStdString(report["diagnostics"].back()["message"].get<std::string>()),
                 QStringLiteral("başka"));
    }

    void english_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("tuple with addenda")
            << "Expression with type \"tuple[int, int, int]\" cannot be assigned to target tuple\n"
               "  Type \"tuple[int, int, int]\" is incompatible with target tuple\n"
               "    Tuple size mismatch; expected 2 but received 3"
            << "Sağdaki \"tuple[int, int, int]\" türündeki değer soldaki değişkenlere dağıtılamıyor\n"
               "  \"tuple[int, int, int]\" türü soldaki değişkenlerle uyuşmuyor\n"
               "    Değer sayısı tutmuyor: 2 değer bekleniyordu, 3 değer verildi";
        QTest::newRow("addenda indented with no-break spaces")
            << QString::fromUtf8("Expression with type \"tuple[int]\" cannot be assigned to target tuple\n"
                                 "\u00a0\u00a0Tuple size mismatch; expected 2 but received 1")
            << QString::fromUtf8("Sağdaki \"tuple[int]\" türündeki değer soldaki değişkenlere dağıtılamıyor\n"
                                 "\u00a0\u00a0Değer sayısı tutmuyor: 2 değer bekleniyordu, 1 değer verildi");
        QTest::newRow("wildcard") << "Wildcard import from a library not allowed"
                                  << "Bir kütüphaneden \"import *\" ile her şeyi almak önerilmez";
        QTest::newRow("two markers")
            << "Method \"ses\" is not marked as override but is overriding a method in class \"Hayvan\""
            << "\"ses\" metodu override olarak işaretli değil, ama \"Hayvan\" sınıfındaki bir metodu geçersiz "
               "kılıyor";
        QTest::newRow("Turkish stays") << "\"prnt\" tanımlanmadı" << "\"prnt\" tanımlanmadı";
        QTest::newRow("only a part is English")
            << "Wildcard import from a library not allowed here" << "Wildcard import from a library not allowed here";
    }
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

    // Without the tables the report goes through as it came.
    void missingTables()
    {
        TempProgramDir empty;
        QString home = empty.path();
        home.chop(1);
        checkerreport::ReportRules none;
        none.load(home);
        QVERIFY(none.filters.isEmpty());
        QVERIFY(none.texts.isEmpty());
        nlohmann::ordered_json report = {
            {"diagnostics", {rec("reportCallIssue", kNoOverload.arg("max"), 0)}},
            {"summary", {{"errorCount", 1}}}};
        none.apply(report, QStringLiteral("print(max(s, key=s.get))\n"));
        QCOMPARE(report["diagnostics"].size(), size_t(1));
        QCOMPARE(report["summary"]["errorCount"].get<int>(), 1);
    }
};

QTEST_MAIN(TestTeachingReport)
#include "tst_teaching_report.moc"
