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
        // Turkish names are names: the dictionary and the class of the learner's
        const QString stock = "ürünler = {\"elma\": 3}\nprint(max(ürünler, key=ürünler.get))\n";
        QTest::newRow("Turkish dictionary") << stock << "reportCallIssue" << kNoOverload.arg("max") << 1 << true;
        QTest::newRow("Turkish dictionary, argument")
            << stock << "reportArgumentType" << kKeyArgument.arg("max") << 1 << true;
        const QString bird = "class Kuş:\n    pass\n\n\nkuş = Kuş()\nkuş.renk = \"mavi\"\nprint(kuş.renk)\n";
        QTest::newRow("Turkish class, attribute given")
            << bird << "reportAttributeAccessIssue" << kCannotAssign.arg("Kuş", "renk") << 5 << true;
        QTest::newRow("Turkish class, given attribute read")
            << bird << "reportAttributeAccessIssue" << kCannotAccess.arg("Kuş", "renk") << 6 << true;
        QTest::newRow("keys of the same dictionary")
            << "s = {}\nprint(max(s.keys(), key=s.get))\n" << "reportCallIssue" << kNoOverload.arg("max") << 1 << true;
        // the key of another dictionary, or no iterable at all, fails when run
        QTest::newRow("sorted by another dictionary")
            << "notlar = [70]\nisimler = {}\nprint(sorted(notlar, key=isimler.get))\n"
            << "reportCallIssue" << kNoOverload.arg("sorted") << 2 << false;
        QTest::newRow("max without an iterable")
            << "sayac = {}\nprint(max(key=sayac.get))\n" << "reportCallIssue" << kNoOverload.arg("max") << 1 << false;
        QTest::newRow("two iterables")
            << "s = {}\nprint(max(s, t, key=s.get))\n" << "reportCallIssue" << kNoOverload.arg("max") << 1 << false;
        QTest::newRow("get of the iterable only in a comment")
            << "s = {}\nprint(max(t, key=u.get))  # max(s, key=s.get)\n"
            << "reportCallIssue" << kNoOverload.arg("max") << 1 << false;
        // the attribute given to another class's object, later, or in a comment
        const QString two = "class Ogrenci:\n    def __init__(self, isim):\n        self.isim = isim\n\n\n"
                            "class Ders:\n    def __init__(self, ad):\n        self.ad = ad\n\n\n"
                            "o = Ogrenci(\"Ali\")\nprint(o.ad)\n";
        QTest::newRow("self of another class")
            << two << "reportAttributeAccessIssue" << kCannotAccess.arg("Ogrenci", "ad") << 11 << false;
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
        QTest::newRow("self of the same class")
            << "class K:\n    def a(self):\n        self.x = 1\n    def b(self):\n        print(self.x)\n"
            << "reportAttributeAccessIssue" << kCannotAccess.arg("K", "x") << 4 << true;
        QTest::newRow("self of another class, same name")
            << "class A:\n    def a(self):\n        self.x = 1\nclass K:\n    def b(self):\n        print(self.x)\n"
            << "reportAttributeAccessIssue" << kCannotAccess.arg("K", "x") << 5 << false;
        QTest::newRow("class only in a comment")
            << "# class K:\nk = K()\nk.yas = 3\n"
            << "reportAttributeAccessIssue" << kCannotAssign.arg("K", "yas") << 2 << false;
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
        QTest::newRow("Turkish stays") << "\"return\" yalnızca bir işlev içinde kullanılabilir"
                                       << "\"return\" yalnızca bir işlev içinde kullanılabilir";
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

    // The beginner's messages in plain Turkish, the names they quote kept
    // and the types shown as what they are.
    void plainTurkish_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        const QString sameType = QStringLiteral(". Değerlerin türlerini kontrol et: gerekirse birini öbürünün "
                                                "türüne çevir (metne str() ile, tam sayıya int() ile).");
        QTest::newRow("text plus number")
            << "İşleç \"+\", \"Literal['Yaşın: ']\" ve \"Literal[15]\" türleri için desteklenmiyor"
            << "\"+\" işlemi metin ile tam sayı arasında yapılamaz" + sameType;
        QTest::newRow("input compared with a number")
            << "İşleç \">\", \"str\" ve \"Literal[18]\" türleri için desteklenmiyor"
            << "\">\" işlemi metin ile tam sayı arasında yapılamaz" + sameType;
        QTest::newRow("list plus number")
            << "İşleç \"+\", \"list[int]\" ve \"Literal[3]\" türleri için desteklenmiyor"
            << "\"+\" işlemi liste ile tam sayı arasında yapılamaz" + sameType;
        QTest::newRow("None plus number")
            << "İşleç \"+\", \"None\" ve \"Literal[1]\" türleri için desteklenmiyor"
            << "\"+\" işlemi None (boş değer) ile tam sayı arasında yapılamaz" + sameType;
        QTest::newRow("text minus text")
            << "İşleç \"-\", \"Literal['elma']\" ve \"Literal['e']\" türleri için desteklenmiyor"
            << "\"-\" işlemi metin ile metin arasında yapılamaz" + sameType;
        // two types of one kind are told apart by their own names
        QTest::newRow("a function for another function")
            << "\"Overload[(key: str) -> int]\" türünde bağımsız değişken, \"sorted\" işlevi içinde \"key\" türündeki "
               "\"(int) -> SupportsRichComparison\" parametresine atanamaz"
            << "\"sorted\" fonksiyonunun \"key\" parametresine \"Overload[(key: str) -> int]\" verilemez; orada "
               "\"(int) -> SupportsRichComparison\" bekleniyor.";
        QTest::newRow("minus before a text")
            << "\"-\" işleci \"Literal['a']\" türü için desteklenmiyor" << "\"-\" işlemi metin ile yapılamaz.";
        QTest::newRow("undefined name")
            << "\"prnt\" tanımlanmadı"
            << "\"prnt\" diye bir ad tanımlı değil: yazımını kontrol et ya da kullanmadan önce ona bir değer ver "
               "(bir metinse tırnak içine al).";
        QTest::newRow("misspelt method of a text, addendum gone")
            << QString::fromUtf8("Sınıf \"Literal['ayşe']\" için \"uper\" özniteliğine erişilemiyor\n"
                                 "\u00a0\u00a0\"uper\" özniteliği bilinmiyor")
            << "metin için \"uper\" diye bir özellik ya da metot yok: yazımını kontrol et.";
        QTest::newRow("misspelt method of the learner's class")
            << "Sınıf \"Kedi\" için \"miyav\" özniteliğine erişilemiyor"
            << "\"Kedi\" için \"miyav\" diye bir özellik ya da metot yok: yazımını kontrol et.";
        QTest::newRow("attribute of a class itself")
            << "Sınıf \"type[Kuş]\" için \"renk\" özniteliğine erişilemiyor"
            << "\"Kuş\" sınıfı için \"renk\" diye bir özellik ya da metot yok: yazımını kontrol et.";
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
        QTest::newRow("argument of a wrong type, addenda plain or gone")
            << QString::fromUtf8("\"Literal['16']\" türünde bağımsız değişken, \"sqrt\" işlevi içinde \"x\" türündeki "
                                 "\"_SupportsFloatOrIndex\" parametresine atanamaz\n"
                                 "\u00a0\u00a0\"Literal['16']\", \"SupportsFloat\" protokol ayarlarıyla uyumsuz\n"
                                 "\u00a0\u00a0\u00a0\u00a0\"__float__\" yok")
            << QString::fromUtf8("\"sqrt\" fonksiyonunun \"x\" parametresine metin verilemez; orada "
                                 "\"_SupportsFloatOrIndex\" bekleniyor.\n"
                                 "\u00a0\u00a0metin, \"SupportsFloat\" yerine kullanılamaz.");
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
    void plainTurkish()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        nlohmann::ordered_json report = {{"diagnostics", {rec("reportX", message, 0)}}, {"summary", {{"errorCount", 1}}}};
        rules.apply(report, QStringLiteral("x = 1\n"));
        QCOMPARE(QString::fromStdString(report["diagnostics"][0]["message"].get<std::string>()), shown);
    }

    void typeKind_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("kind");
        QTest::newRow("text literal") << "Literal['Yaşın: ']" << "metin";
        QTest::newRow("text literal with a bracket") << "Literal['a]b', 'c']" << "metin";
        QTest::newRow("negative number") << "Literal[-5]" << "tam sayı";
        QTest::newRow("truth") << "Literal[True]" << "mantıksal değer (True ya da False)";
        QTest::newRow("float") << "float" << "ondalıklı sayı";
        QTest::newRow("dictionary") << "dict[str, int]" << "sözlük";
        QTest::newRow("keys") << "dict_keys[str, int]" << "sözlüğün anahtarları (keys)";
        QTest::newRow("union") << "int | str | None" << "tam sayı ya da metin ya da None (boş değer)";
        QTest::newRow("union of literals") << "Literal[1] | Literal[2]" << "tam sayı";
        QTest::newRow("function") << "(x: int) -> str" << "fonksiyon";
        QTest::newRow("module") << "Module(\"math\")" << "\"math\" modülü";
        QTest::newRow("own class") << "Öğrenci" << "\"Öğrenci\"";
        QTest::newRow("generic class") << "deque[int]" << "\"deque\"";
    }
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
        QTest::newRow("comment") << QStringList{"x = 1  # k.a = 2"} << QStringList{"x = 1           "};
        QTest::newRow("texts") << QStringList{"print(\"k.a = 2\", 'b#c')"} << QStringList{"print(\"       \", '   ')"};
        QTest::newRow("escaped quote") << QStringList{"s = \"a\\\"b\" # c"} << QStringList{"s = \"    \"    "};
        QTest::newRow("three quotes over lines")
            << QStringList{"s = \"\"\"a", "k.a = 1", "b\"\"\" + t  # x"} << QStringList{"s = \"\"\" ", "       ", " \"\"\" + t     "};
        QTest::newRow("unclosed text ends with its line")
            << QStringList{"print(\"a", "k.a = 1"} << QStringList{"print(\" ", "k.a = 1"};
        QTest::newRow("hash inside a text") << QStringList{"s = '#'; k.a = 1"} << QStringList{"s = ' '; k.a = 1"};
    }
    void codeOnly()
    {
        QFETCH(QStringList, lines);
        QTEST(checkerreport::ReportRules::codeOnly(lines), "code");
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
