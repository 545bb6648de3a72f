// The dialogue store: the message tree, the option table, the option lookup
// and its follow-ups, the keyword search, the sentence matching and the
// answer tree for a message, on small databases written by the test.
#include "Components/ChatBotView/Messages.h"
#include "Components/ChatBotView/chatbot_db.h"
#include "chatbot_testutil.h"
#include "tempprogramdir.h"

#include <QFile>
#include <QtTest>

using namespace Messages;
using chatbottest::captureStdout;
using chatbottest::DialogRow;
using chatbottest::u;

namespace {

// The five-line example: options on lines 1, 2 and 4.
const char *kFiveLines = ".Q;First | Second | Third\n"
                         "..A;Fourth | Fifth\n"
                         "...X;\n"
                         "..B;Sixth\n"
                         ".E;\n";

// Q offers a and b; A answers a and offers x and y; B answers b.
const char *kWorked = ".Q;a | b\n"
                      "..A;x | y\n"
                      "...X;\n"
                      "...Y;\n"
                      "..B;\n";

QString dbPath(const TempProgramDir &dir)
{
    return dir.file(QStringLiteral("Config/chatbot-database.db"));
}

} // namespace

class TstChatbotDialogs : public QObject {
    Q_OBJECT
private slots:
    void init();

    void numLeading();
    void treeFiveLines();
    void treeWithoutLastLine();
    void treeOptions();
    void treeLineEnds();
    void treeBrokenScripts_data();
    void treeBrokenScripts();
    void treeOutlivesItsFirstHandle();

    void buttonsFiveLines();
    void buttonsLineEnds();
    void buttonsStopAtEmptyLine();
    void buttonsMissingDatabase();

    void buttonIdContainment();
    void buttonIdCounts();
    void buttonIdSharedPosition();
    void concatenate();

    void followUps_data();
    void followUps();
    void followUpIdIsExact();
    void followUpBadKeys();

    void intersections();
    void keywordSearch();

    void loadDialogShortAndEmpty();
    void loadDialogOneWord();
    void loadDialogSeveralWords();
    void loadDialogTransliteration();
    void plainTwinsOfTurkishLetters_data();
    void plainTwinsOfTurkishLetters();
    void ownKeywordBeforeAPartOfOne();
    void generalWordsGiveWay();
    void threeLetterStems();
    void mostWordsDecide();
    void noLessonOnAnotherSubject();
    void pastedCode_data();
    void pastedCode();
    void keywordsReadAgainWhenTheFileChanges();
    void pastedErrorNames_data();
    void pastedErrorNames();
    void pastedErrorOpensItsLesson();
    void pastedErrorReachesItsCause_data();
    void pastedErrorReachesItsCause();
    void specificWordsWeighMore();
    void keywordsWithEndings_data();
    void keywordsWithEndings();
    void lessonsOwnWords();
    void loadDialogFailures();

    void loadMessageEcho();
    void loadMessageDialog();

private:
    // A program folder with a Dialogs table of `rows` and the option table
    // loaded from it.
    std::unique_ptr<TempProgramDir> withDialogs(const QList<DialogRow> &rows);
};

void TstChatbotDialogs::init()
{
    dialogButtons.clear();
}

std::unique_ptr<TempProgramDir> TstChatbotDialogs::withDialogs(const QList<DialogRow> &rows)
{
    auto dir = std::make_unique<TempProgramDir>(QStringList(), false);
    const QString err = chatbottest::writeDialogs(dbPath(*dir), rows);
    if (!err.isEmpty())
        qFatal("%s", qPrintable(err));
    dialogButtons.clear();
    const QByteArray out = captureStdout([] { LoadDialogButtons(); });
    if (!out.isEmpty())
        qWarning("LoadDialogButtons: %s", out.constData());
    return dir;
}

void TstChatbotDialogs::numLeading()
{
    QCOMPARE(getNumLeading(QString(), QLatin1Char('.')), 0);
    QCOMPARE(getNumLeading(u("...abc.d"), QLatin1Char('.')), 3);
    QCOMPARE(getNumLeading(u("a.b"), QLatin1Char('.')), 0);
    QCOMPARE(getNumLeading(u(" .a"), QLatin1Char('.')), 0);
}

void TstChatbotDialogs::treeFiveLines()
{
    const MessagePtr first = BuildMessageTree(u(kFiveLines));
    QVERIFY(first);
    QCOMPARE(first->otherMessage, u("Q"));
    QCOMPARE(first->userOptions, (QStringList{"First", "Second", "Third"}));
    QVERIFY(first->messageLinks);
    const auto &l1 = *first->messageLinks;
    QCOMPARE(l1.size(), size_t(3));
    Message *a = l1[0];
    Message *b = l1[1];
    QCOMPARE(a->otherMessage, u("A"));
    QCOMPARE(b->otherMessage, u("B"));
    QVERIFY(l1[2] == nullptr);
    QVERIFY(a->messageLinks);
    QCOMPARE(a->messageLinks->size(), size_t(2));
    QCOMPARE(a->messageLinks->at(0)->otherMessage, u("X"));
    QVERIFY(a->messageLinks->at(1) == nullptr);
    QVERIFY(!a->messageLinks->at(0)->messageLinks);
    QVERIFY(!b->messageLinks);
    QCOMPARE(a->prevMessage, first.get());
    QCOMPARE(a->messageLinks->at(0)->prevMessage, a);

    // Line 5 hangs beside line 1 under the hidden root.
    Message *root = first->prevMessage;
    QVERIFY(root);
    QVERIFY(!root->prevMessage);
    QVERIFY(root->otherMessage.isEmpty());
    QVERIFY(root->userOptions.isEmpty());
    QCOMPARE(root->messageLinks->size(), size_t(2));
    QCOMPARE(root->messageLinks->at(1)->otherMessage, u("E"));
    QCOMPARE(root->messageLinks->at(1)->prevMessage, root);
    QCOMPARE(root->messageLinks->at(1)->userOptions, QStringList{QString()});
}

void TstChatbotDialogs::treeWithoutLastLine()
{
    QString script = u(kFiveLines);
    script.chop(QString(".E;\n").size());
    const MessagePtr first = BuildMessageTree(script);
    // Never closed by a fall of the level: no padding for the third option.
    QCOMPARE(first->messageLinks->size(), size_t(2));
    QCOMPARE(first->messageLinks->at(1)->otherMessage, u("B"));
    QCOMPARE(first->messageLinks->at(0)->messageLinks->size(), size_t(2));
}

void TstChatbotDialogs::treeOptions()
{
    MessagePtr m = BuildMessageTree(u(".Tek satır;\n"));
    QCOMPARE(m->otherMessage, u("Tek satır"));
    QCOMPARE(m->userOptions, QStringList{QString()});
    QVERIFY(!m->messageLinks);

    m = BuildMessageTree(u(". Metin ;  bir |iki  | | üç  \n"));
    QCOMPARE(m->otherMessage, u(" Metin")); // the blank after the dots stays
    QCOMPARE(m->userOptions, (QStringList{"bir", "iki", "", u("üç")}));

    m = BuildMessageTree(u(".Metin;bir | iki;üç | dört\n"));
    QCOMPARE(m->userOptions, (QStringList{"bir", "iki"}));

    m = BuildMessageTree(u(".<a href=\"Döngüler\">Döngüler</a> sayfasına bak.;\n"));
    QCOMPARE(m->otherMessage, u("<a href=\"Döngüler\">Döngüler</a> sayfasına bak."));
}

void TstChatbotDialogs::treeLineEnds()
{
    const QString lf = u(kWorked);
    for (const QString &sep : {QStringLiteral("\r\n"), QStringLiteral("\r")}) {
        QString s = lf;
        s.replace(QStringLiteral("\n"), sep);
        const MessagePtr m = BuildMessageTree(s);
        QCOMPARE(m->userOptions, (QStringList{"a", "b"}));
        QCOMPARE(m->messageLinks->size(), size_t(2));
        QCOMPARE(m->messageLinks->at(0)->messageLinks->at(1)->otherMessage, u("Y"));
    }
    // Blank lines and lines of white space are skipped.
    const MessagePtr m = BuildMessageTree(u("\n.Q;a\n   \n\n..A;\n"));
    QCOMPARE(m->messageLinks->at(0)->otherMessage, u("A"));
}

void TstChatbotDialogs::treeBrokenScripts_data()
{
    QTest::addColumn<QString>("script");
    QTest::newRow("first line without a full stop") << u("Q;a\n");
    QTest::newRow("line without ;") << u(".Q;a\n..A\n");
    QTest::newRow("no full stop after level 1") << u(".Q;a\nB;\n");
    QTest::newRow("empty") << u("");
    QTest::newRow("blank only") << u(" \n\r\n");
}

void TstChatbotDialogs::treeBrokenScripts()
{
    QFETCH(QString, script);
    QVERIFY_EXCEPTION_THROWN(BuildMessageTree(script), DialogError);
}

void TstChatbotDialogs::treeOutlivesItsFirstHandle()
{
    MessagePtr a;
    std::weak_ptr<Message> watch;
    {
        MessagePtr first = BuildMessageTree(u(kWorked));
        watch = first;
        a = followLink(first, 0);
    }
    // The follow-up holds the whole tree, back links included.
    QVERIFY(a);
    QCOMPARE(a->otherMessage, u("A"));
    QCOMPARE(a->prevMessage->otherMessage, u("Q"));
    MessagePtr y = followLink(a, 1);
    QCOMPARE(y->otherMessage, u("Y"));
    QVERIFY(!followLink(y, 0));
    QVERIFY(!followLink(a, 2));
    QVERIFY(!followLink(a, -1));
    QVERIFY(!followLink(nullptr, 0));
    a.reset();
    QVERIFY(!watch.expired());
    y.reset();
    QVERIFY(watch.expired()); // and nothing leaks once no handle is left
}

void TstChatbotDialogs::buttonsFiveLines()
{
    auto dir = withDialogs({{7, u(kFiveLines), u("x")}});
    QCOMPARE(dialogButtons.size(), size_t(3));
    QCOMPARE(dialogButtons[0].Id, 7LL);
    QCOMPARE(dialogButtons[0].level, 1);
    QCOMPARE(dialogButtons[0].options, (QStringList{"first", "second", "third"}));
    QCOMPARE(dialogButtons[1].level, 2);
    QCOMPARE(dialogButtons[1].options, (QStringList{"fourth", "fifth"}));
    QCOMPARE(dialogButtons[2].level, 2);
    QCOMPARE(dialogButtons[2].options, (QStringList{"sixth"}));
}

void TstChatbotDialogs::buttonsLineEnds()
{
    QString crlf = u(kFiveLines);
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    auto dir = withDialogs({{1, crlf, u("x")},
                            {2, u(".Son satır;Seçenek İKİ | IRMAK"), u("y")},
                            {3, u(".Q;  bir|iki  ;  üç\n.R;   \n"), u("z")},
                            {4, u(".Q;PRINT | If\n"), u("w")}});
    QCOMPARE(dialogButtons.size(), size_t(5));
    QCOMPARE(dialogButtons[0].options, (QStringList{"first", "second", "third"}));
    QCOMPARE(dialogButtons[2].options, (QStringList{"sixth"}));
    // The last line of dialogue 2 has no line feed and gives no entry; the
    // bare "|" of dialogue 3 is no separator; its empty options give none.
    QCOMPARE(dialogButtons[3].Id, 3LL);
    QCOMPARE(dialogButtons[3].options, QStringList{"bir|iki"});
    QCOMPARE(dialogButtons[4].options, (QStringList{"print", "if"}));

    dialogButtons.clear();
    chatbottest::runSql(dbPath(*dir), {qMakePair(QStringLiteral("UPDATE Dialogs SET Dialog = ? WHERE Id = 2"),
                                                 QVariantList{u(".Son satır;Seçenek İKİ | IRMAK\n")})});
    captureStdout([] { LoadDialogButtons(); });
    QCOMPARE(dialogButtons[3].options, (QStringList{u("seçenek iki"), u("ırmak")}));
}

void TstChatbotDialogs::buttonsStopAtEmptyLine()
{
    auto dir = std::make_unique<TempProgramDir>(QStringList(), false);
    chatbottest::writeDialogs(dbPath(*dir), {{1, u(".A;a1 | a2\n..B;\n..C;\n"), u("x")},
                                             {2, u(".D;d1\n\n..E;e1\n"), u("y")},
                                             {3, u(".F;f1\n"), u("z")}});
    const QByteArray out = captureStdout([] { LoadDialogButtons(); });
    QVERIFY2(out.startsWith("Error: "), out.constData());
    QCOMPARE(out.count('\n'), 1);
    QCOMPARE(dialogButtons.size(), size_t(2));
    QCOMPARE(dialogButtons[1].options, QStringList{"d1"});
}

void TstChatbotDialogs::buttonsMissingDatabase()
{
    TempProgramDir dir(QStringList(), false);
    const QByteArray out = captureStdout([] { LoadDialogButtons(); });
    QVERIFY2(out.startsWith("Error: "), out.constData());
    QCOMPARE(out.count('\n'), 1);
    QVERIFY(dialogButtons.empty());
    // Read-only: the missing file is reported, not created empty.
    QVERIFY(!QFile::exists(dbPath(dir)));
}

void TstChatbotDialogs::buttonIdContainment()
{
    dialogButtons = {{1, 1, {u("liste örneği"), u("sözlük")}},
                     {2, 1, {u("for döngüsü"), u("while döngüsü")}},
                     {2, 2, {u("range ile for")}}};
    // An earlier option with a higher count loses to a containment match.
    auto m = getButtonId(u("for"), wordPreprocessing(u("liste liste for")));
    QVERIFY(m);
    QCOMPARE(m->key, u("2,1,0"));
    QCOMPARE(m->score, 2);
    m = getButtonId(u("ile"), {u("xyz")}); // "while" holds it
    QCOMPARE(m->key, u("2,1,1"));
    m = getButtonId(u("range"), {u("xyz")});
    QCOMPARE(m->key, u("2,2,0"));
    // An empty sentence occurs in every option.
    m = getButtonId(QString(), {});
    QCOMPARE(m->key, u("1,1,0"));
    QCOMPARE(m->score, 2);
    QVERIFY(!getButtonId(u("python"), {u("python")}));
    dialogButtons.clear();
    QVERIFY(!getButtonId(u("for"), {u("for")}));
}

void TstChatbotDialogs::buttonIdCounts()
{
    dialogButtons = {{1, 1, {u("liste örneği"), u("örnek kod")}}, {3, 1, {u("sözlük örneği")}}};
    // One pair each: the first entered wins the tie.
    auto m = getButtonId(u("örnekler"), {u("örnek")});
    QCOMPARE(m->key, u("1,1,0"));
    QCOMPARE(m->score, 1);
    dialogButtons[1].options = QStringList{u("örnek örnek")};
    // Twice in the sentence, twice in the option: four pairs.
    m = getButtonId(u("örnekler örnekler"), {u("örnek"), u("örnek")});
    QCOMPARE(m->key, u("3,1,0"));
    QCOMPARE(m->score, 4);
    m = getButtonId(u("kod örnekler"), {u("kod"), u("örnek")});
    QCOMPARE(m->key, u("1,1,1"));
    QCOMPARE(m->score, 2);
}

void TstChatbotDialogs::buttonIdSharedPosition()
{
    // Options of one dialogue and level are numbered together; a repeated
    // text takes the position of its first occurrence and the counts add up.
    dialogButtons = {{5, 2, {u("alfa"), u("beta")}}, {5, 2, {u("gama"), u("beta")}}, {5, 1, {u("beta")}}};
    auto m = getButtonId(u("gam"), {});
    QCOMPARE(m->key, u("5,2,2"));
    m = getButtonId(u("zzz"), {u("beta")});
    QCOMPARE(m->key, u("5,2,1"));
    QCOMPARE(m->score, 2);
}

void TstChatbotDialogs::concatenate()
{
    QCOMPARE(concatenateArray({}), QStringList());
    const QList<QStringList> lists{{"a", "b"}, {}, {"c"}};
    QCOMPARE(concatenateArray(lists), (QStringList{"a", "b", "c"}));
    QCOMPARE(lists.size(), 3);
}

void TstChatbotDialogs::followUps_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("result"); // null for none
    QTest::newRow("option y") << u("9,2,1") << u(".Y;");
    QTest::newRow("option x") << u("9,2,0") << u(".X;");
    QTest::newRow("option a") << u("9,1,0") << u(".A;x | y\n..X;\n..Y;");
    QTest::newRow("option b") << u("9,1,1") << u(".B;");
    QTest::newRow("beyond the answers") << u("9,1,5") << u(".B;");
    QTest::newRow("no deeper line") << u("9,3,0") << QString();
}

void TstChatbotDialogs::followUps()
{
    QFETCH(QString, key);
    QFETCH(QString, result);
    auto dir = withDialogs({{9, u(kWorked), u("x")}});
    chatbot_db::Connection conn;
    QSqlQuery cur = conn.cursor();
    const auto got = getDialogWithButtonId(cur, key);
    if (result.isNull())
        QVERIFY(!got);
    else
        QCOMPARE(got.value_or(u("<none>")), result);
}

void TstChatbotDialogs::followUpIdIsExact()
{
    auto dir = withDialogs({{12, u(".Q12;a\n..A12;\n"), u("x")},
                            {21, u(".Q21;a\n..A21;\n"), u("x")},
                            {1, u(".Q1;a\n..A1;\n"), u("x")}});
    chatbot_db::Connection conn;
    QSqlQuery cur = conn.cursor();
    QCOMPARE(getDialogWithButtonId(cur, u("1,1,0")).value_or(QString()), u(".A1;"));
    QCOMPARE(getDialogWithButtonId(cur, u("21,1,0")).value_or(QString()), u(".A21;"));
    // A stored "\r\n" leaves the "\r" on its line; the tree builder strips it.
    chatbottest::runSql(dbPath(*dir), {qMakePair(QStringLiteral("UPDATE Dialogs SET Dialog = ? WHERE Id = 1"),
                                                 QVariantList{u(".Q1;a\r\n..A1;\r\n")})});
    QCOMPARE(getDialogWithButtonId(cur, u("1,1,0")).value_or(QString()), u(".A1;\r"));
}

void TstChatbotDialogs::followUpBadKeys()
{
    auto dir = withDialogs({{1, u(kWorked), u("x")}});
    chatbot_db::Connection conn;
    QSqlQuery cur = conn.cursor();
    QVERIFY_EXCEPTION_THROWN(getDialogWithButtonId(cur, u("1,1")), DialogError);
    QVERIFY_EXCEPTION_THROWN(getDialogWithButtonId(cur, u("1,a,0")), DialogError);
    QVERIFY_EXCEPTION_THROWN(getDialogWithButtonId(cur, u("2,1,0")), DialogError);
}

void TstChatbotDialogs::intersections()
{
    using V = std::vector<qlonglong>;
    QVERIFY(!IntersecOfSets({}));
    QVERIFY(!IntersecOfSets({V{}, V{}}));
    QCOMPARE(*IntersecOfSets({V{3, 1, 3}}), (V{1, 3}));
    QCOMPARE(*IntersecOfSets({V{1, 2, 3}, V{}, V{2, 3}, V{3, 4}}), V{3});
    QCOMPARE(*IntersecOfSets({V{1}, V{2}, V{1}}), V{});
}

void TstChatbotDialogs::keywordSearch()
{
    auto dir = withDialogs({{1, u(".a;\n"), u("alfa beta gama")},
                            {2, u(".b;\n"), u("beta gama")},
                            {3, u(".c;\n"), u("gama delta beta alfa")},
                            {4, u(".d;\n"), u("delta ilk python'da")}});
    chatbot_db::Connection conn;
    QSqlQuery cur = conn.cursor();
    QVERIFY(!GetSentenceId(cur, {}));
    QVERIFY(!GetSentenceId(cur, {u("zeta")}));
    QCOMPARE(GetSentenceId(cur, {u("bet")}).value_or(-1), 1LL);
    QCOMPARE(GetSentenceId(cur, {u("del")}).value_or(-1), 3LL);
    // A word inside a keyword, not at its start, matches nothing.
    QVERIFY(!GetSentenceId(cur, {u("eta")}));
    QCOMPARE(GetSentenceId(cur, {u("alf"), u("zeta")}).value_or(-1), 1LL);
    QVERIFY(!GetSentenceId(cur, {u("alfa"), u("python")}));
    // {1,2,3} ∩ {2,3} ∩ {3,4}
    QCOMPARE(GetSentenceId(cur, {u("gam"), u("beta"), u("del")}).value_or(-1), 3LL);
    // LIKE ignores the case of A to Z only.
    QCOMPARE(GetSentenceId(cur, {u("PYTHON")}).value_or(-1), 4LL);
    QVERIFY(!GetSentenceId(cur, {u("İlk")}));
    // An apostrophe is matched as itself.
    QCOMPARE(GetSentenceId(cur, {u("python'd")}).value_or(-1), 4LL);
    QVERIFY(!GetSentenceId(cur, {u("x' OR '1'='1")}));
}

namespace {

// Row 1 and 2 hold options; row 3 is found by "print"; row 4 has an option
// without follow-up; row 5 is stored with "\r\n".
QList<DialogRow> matchingRows()
{
    return {{1, u(".Döngüler;for döngüsü | while döngüsü\n..For metni;\n..While metni;\n"),
             u("döngü format")},
            {2, u(".Liste;liste örneği | kâğıt\n..Liste örneği metni;\n..Kağıt metni;\n"),
             u("liste dizi")},
            {3, u(".Yazdırma;\n"), u("print yazdır")},
            {4, u(".Tek satır;boş seçenek\n"), u("tek")},
            {5, u(".Birinci;\r\n.İkinci;\r\n"), u("crlf")}};
}

} // namespace

void TstChatbotDialogs::loadDialogShortAndEmpty()
{
    // No database at all: a one-character sentence never opens it.
    TempProgramDir dir(QStringList(), false);
    for (const char *s : {"a", "5", "a!", " ? b ."}) {
        std::optional<QString> r = u("x");
        QCOMPARE(captureStdout([&] { r = LoadDialog(u(s)); }), QByteArray());
        QVERIFY2(!r, s);
    }
    auto withDb = withDialogs(matchingRows());
    std::optional<QString> r = u("x");
    QCOMPARE(captureStdout([&] { r = LoadDialog(u("?!... \U0001F600")); }), QByteArray());
    QVERIFY(!r);
}

void TstChatbotDialogs::loadDialogOneWord()
{
    auto dir = withDialogs(matchingRows());
    // Inside a keyword, even in the middle of a longer one ("format").
    QCOMPARE(LoadDialog(u("for")).value_or(QString()), matchingRows()[0].dialog);
    QCOMPARE(LoadDialog(u("  PRINT!  ")).value_or(QString()), u(".Yazdırma;\n"));
    // Not a keyword, but inside an option text.
    QCOMPARE(LoadDialog(u("while")).value_or(QString()), u(".While metni;"));
    // Sharing one stem with an option word.
    QCOMPARE(LoadDialog(u("örnekler")).value_or(QString()), u(".Liste örneği metni;"));
    QVERIFY(!LoadDialog(u("merhaba")));
    // Keyword texts stored with "\r\n" come back with line feeds.
    QCOMPARE(LoadDialog(u("crlf")).value_or(QString()), u(".Birinci;\n.İkinci;\n"));
}

void TstChatbotDialogs::loadDialogSeveralWords()
{
    auto dir = withDialogs(matchingRows());
    // Inside an option text: its follow-up, although the keywords would find
    // dialogue 2.
    QCOMPARE(LoadDialog(u("Liste örneği")).value_or(QString()), u(".Liste örneği metni;"));
    // One stem pair only: the keyword search wins ...
    QCOMPARE(LoadDialog(u("print örnekler")).value_or(QString()), u(".Yazdırma;\n"));
    // ... and without a keyword match one word shared with an option is no
    // answer: the sentence's own subject ("tablo") reaches no lesson.
    QVERIFY(!LoadDialog(u("tablo örnekler")));
    // Two stem pairs with one option; a word typed twice counts once.
    QCOMPARE(LoadDialog(u("örneği liste")).value_or(QString()), u(".Liste örneği metni;"));
    QVERIFY(!LoadDialog(u("örnek örnekler")));
    // A strong option without follow-up gives nothing.
    QVERIFY(!LoadDialog(u("boş seçenek tek")));
    // Stems that match keywords of disjoint dialogues give nothing.
    QVERIFY(!LoadDialog(u("dizi yazdır")));
    // Keyword search by stems: "listeler" -> "liste", "diziler" -> "dizi".
    QCOMPARE(LoadDialog(u("listeler ve diziler")).value_or(QString()), matchingRows()[1].dialog);
}

void TstChatbotDialogs::loadDialogTransliteration()
{
    auto dir = withDialogs(matchingRows());
    // The learner's "kâğıt" becomes "kğıt": not inside the option "kâğıt",
    // but its stem equals the option's stem (score 1).
    QCOMPARE(LoadDialog(u("kâğıt")).value_or(QString()), u(".Kağıt metni;"));
}

// Learners type on keyboards without Turkish letters: "dongu" is "döngü".
void TstChatbotDialogs::plainTwinsOfTurkishLetters_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("script");
    auto row = [](const char *s, const char *d) { QTest::newRow(s) << u(s) << u(d); };
    row("dongu", ".Döngü;\n");                 // one word: inside the keyword text
    row("donguler nedir", ".Döngü;\n");        // stems: "donguler" begins "döngüler"
    row("sozluk olusturmak", ".Sözlük;\n");
    row("kosullu ifadeler", ".Koşul;\n");
    row("ÇIKIŞ", ".Çıkış;\n");                 // capitals lowered the Turkish way first
    row("cikis yolu", ".Çıkış;\n");
    row("sözlüge eklemek", ".Sözlük;\n");      // a mixed spelling
}

void TstChatbotDialogs::plainTwinsOfTurkishLetters()
{
    QFETCH(QString, sentence);
    QFETCH(QString, script);
    auto dir = withDialogs({{1, u(".Döngü;\n"), u("döngü döngüler")},
                            {2, u(".Sözlük;\n"), u("sözlük sözlüğe")},
                            {3, u(".Koşul;\n"), u("koşul koşullu")},
                            {4, u(".Çıkış;\n"), u("çıkış")}});
    QCOMPARE(LoadDialog(sentence).value_or(QString()), script);
}

// One word that is a keyword of a dialogue finds it before a dialogue where
// the word is only a part of a longer keyword; without such a dialogue the
// part still finds its row.
void TstChatbotDialogs::ownKeywordBeforeAPartOfOne()
{
    auto dir = withDialogs({{1, u(".Yazdırma;\n"), u("print yazdır")},
                            {2, u(".Biçim;\n"), u("format")},
                            {3, u(".Tam sayı;\n"), u("int tamsayı")}});
    QCOMPARE(LoadDialog(u("int")).value_or(QString()), u(".Tam sayı;\n"));
    QCOMPARE(LoadDialog(u("INT")).value_or(QString()), u(".Tam sayı;\n"));
    QCOMPARE(LoadDialog(u("rint")).value_or(QString()), u(".Yazdırma;\n"));
    QCOMPARE(LoadDialog(u("form")).value_or(QString()), u(".Biçim;\n"));
}

// Where the words find no dialogue in common, the words of table
// GeneralWords give way to the others; a database without the table, or a
// sentence of general words only, keeps the answer "none".
void TstChatbotDialogs::generalWordsGiveWay()
{
    const QList<DialogRow> rows = {{1, u(".Fonksiyon;\n"), u("fonksiyon fonksiyonu")},
                                   {2, u(".Upper;\n"), u("upper büyük")},
                                   {3, u(".Liste;\n"), u("liste listenin")},
                                   {4, u(".Metot;\n"), u("metot metodu")},
                                   {5, u(".Uzunluk;\n"), u("len uzunluk uzunluğu")}};
    auto dir = withDialogs(rows);
    QVERIFY(!LoadDialog(u("upper fonksiyonu")));
    QCOMPARE(LoadDialog(u("list")).value_or(QString()), u(".Liste;\n"));
    chatbottest::runSql(dbPath(*dir), {qMakePair(u("CREATE TABLE GeneralWords (Word TEXT)"), QVariantList()),
                                       qMakePair(u("INSERT INTO GeneralWords VALUES ('fonksiyonu'), "
                                                   "('liste'), ('listenin'), ('metodu'), ('metot')"),
                                                 QVariantList())});
    QCOMPARE(LoadDialog(u("upper fonksiyonu")).value_or(QString()), u(".Upper;\n"));
    QCOMPARE(LoadDialog(u("fonksiyonu upper")).value_or(QString()), u(".Upper;\n"));
    QCOMPARE(LoadDialog(u("listenin uzunluğu")).value_or(QString()), u(".Uzunluk;\n"));
    QCOMPARE(LoadDialog(u("upper metodu fonksiyonu")).value_or(QString()), u(".Upper;\n"));
    // The words left must still agree.
    QVERIFY(!LoadDialog(u("upper uzunluğu fonksiyonu")));
    // Only general words, each of its own dialogue: the sentence names no
    // subject of a lesson, so no lesson answers it.
    QVERIFY(!LoadDialog(u("fonksiyonu metodu")));
    QVERIFY(!LoadDialog(u("metodu fonksiyonu")));
    // A general word alone, or beside words that agree with it, is an
    // ordinary word; alone it finds only a dialogue that has it as a
    // keyword, not one where it is a part of a longer keyword.
    QCOMPARE(LoadDialog(u("fonksiyonu")).value_or(QString()), u(".Fonksiyon;\n"));
    QCOMPARE(LoadDialog(u("fonksiyon")).value_or(QString()), u(".Fonksiyon;\n"));
    QCOMPARE(LoadDialog(u("liste")).value_or(QString()), u(".Liste;\n"));
    QVERIFY(!LoadDialog(u("list")));
    QCOMPARE(LoadDialog(u("listenin listesi")).value_or(QString()), u(".Liste;\n"));
}

// A stem of three letters finds a keyword only through the learner's own
// word: "sorun" gives "sor", which begins "sort" but is no sort question.
void TstChatbotDialogs::threeLetterStems()
{
    auto dir = withDialogs({{1, u(".Sırala;\n"), u("sort sıralamak")},
                            {2, u(".Döngü;\n"), u("for döngüsü")},
                            {3, u(".Biçim;\n"), u("format")}});
    QVERIFY(!LoadDialog(u("bir sorun var")));
    QVERIFY(!LoadDialog(u("sorum şu")));
    QCOMPARE(LoadDialog(u("sort metodu")).value_or(QString()), u(".Sırala;\n"));
    QCOMPARE(LoadDialog(u("for döngüsü")).value_or(QString()), u(".Döngü;\n"));
    // "for" beside another word reaches "for", not "format".
    QCOMPARE(LoadDialog(u("for nasıl")).value_or(QString()), u(".Döngü;\n"));
    QCOMPARE(LoadDialog(u("format nasıl")).value_or(QString()), u(".Biçim;\n"));
}

// Words that share no dialogue: the dialogue that more of them find than any
// other answers, when at least two find it; a tie, or a word typed twice,
// decides nothing.
void TstChatbotDialogs::mostWordsDecide()
{
    auto dir = withDialogs({{1, u(".Try;\n"), u("try except yakalama")},
                            {2, u(".Hata;\n"), u("hata hatası")},
                            {3, u(".Str;\n"), u("str")},
                            {4, u(".TypeError;\n"), u("typeerror")}});
    QCOMPARE(LoadDialog(u("try except ile hata yakalama")).value_or(QString()), u(".Try;\n"));
    QCOMPARE(LoadDialog(u("hata yakalama try")).value_or(QString()), u(".Try;\n"));
    QVERIFY(!LoadDialog(u("hata yakalama")));
    // A pasted error line is about its error, whatever its other words find.
    QCOMPARE(LoadDialog(u("TypeError: str to str")).value_or(QString()), u(".TypeError;\n"));
}

// Where no lesson is found by every word, the words that find few lessons
// decide; a lesson found by one word alone is no answer.
void TstChatbotDialogs::specificWordsWeighMore()
{
    auto dir = withDialogs({{1, u(".Metin;\n"), u("metin metni harf karakter")},
                            {2, u(".Upper;\n"), u("upper büyük harf")},
                            {3, u(".Lower;\n"), u("lower küçük harf")},
                            {4, u(".Sözlük;\n"), u("sözlük anahtar")},
                            {5, u(".KeyError;\n"), u("keyerror anahtar olmayan")},
                            {6, u(".Sıfır;\n"), u("sıfır bölme")}});
    QCOMPARE(LoadDialog(u("olmayan anahtar")).value_or(QString()), u(".KeyError;\n"));
    // "anahtar" finds two lessons, "olmayan" one: the lesson both find
    // outweighs the one "sözlükte" finds.
    QCOMPARE(LoadDialog(u("sözlükte olmayan anahtar")).value_or(QString()), u(".KeyError;\n"));
    QCOMPARE(LoadDialog(u("sozlukte anahtar")).value_or(QString()), u(".Sözlük;\n"));
    // Of the lessons all words find, the one a word names as typed.
    QCOMPARE(LoadDialog(u("harf büyük")).value_or(QString()), u(".Upper;\n"));
    // Two words, one lesson each: no answer.
    QVERIFY(!LoadDialog(u("olmayan büyük")));
    QVERIFY(!LoadDialog(u("upper lower")));
    // "bölünce": the verb's "when" ending leads back to "bölme".
    QCOMPARE(LoadDialog(u("sifira bolunce")).value_or(QString()), u(".Sıfır;\n"));
}

void TstChatbotDialogs::keywordsWithEndings_data()
{
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("reached");
    QTest::newRow("endings, no Turkish letters") << u("sözlük") << u("sozlukte") << true;
    QTest::newRow("verbal noun and -k") << u("liste çarpma") << u("carpmak") << true;
    QTest::newRow("the keyword itself") << u("küme") << u("küme") << true;
    QTest::newRow("a three-letter keyword") << u("for") << u("format") << false;
    QTest::newRow("shorter than the keyword") << u("liste") << u("list") << false;
    QTest::newRow("inside, not at the start") << u("range") << u("arrange") << false;
}

void TstChatbotDialogs::keywordsWithEndings()
{
    QFETCH(QString, keywords);
    QFETCH(QString, word);
    QFETCH(bool, reached);
    QCOMPARE(wordBeginsWithKeyword(keywords, word), reached);
}

// Where no keyword finds a lesson, the words the lessons themselves use do;
// program code in a lesson is not its wording.
void TstChatbotDialogs::lessonsOwnWords()
{
    auto dir = withDialogs(
        {{1, u(".<b>IndexError</b>, listede olmayan bir sıra numarası istediğini söyler.;\n"), u("indexerror")},
         {2, u(".<b>KeyError</b>, sözlükte olmayan bir anahtar istediğini söyler.;\n"), u("keyerror")},
         {3, u(".Döngü:<pre>toplam = 0<br>sayac = 1</pre>;\n"), u("döngü")}});
    // The lessons' own words choose only among the lessons that a word of
    // the sentence finds by its keywords: the texts share too many everyday
    // words to name a subject alone.
    QVERIFY(!LoadDialog(u("listede olmayan sira numarasi istedim")));
    QVERIFY(!LoadDialog(u("olmayan anahtar istedim")));
    // Each word finds a lesson of its own: no answer.
    QVERIFY(!LoadDialog(u("listede sözlükte")));
    QVERIFY(!LoadDialog(u("toplam sayac")));
}

void TstChatbotDialogs::loadDialogFailures()
{
    {
        TempProgramDir dir(QStringList(), false);
        std::optional<QString> r = u("x");
        const QByteArray out = captureStdout([&] { r = LoadDialog(u("for döngüsü")); });
        QVERIFY2(out.startsWith("Load Dialog Error: "), out.constData());
        QVERIFY(!r);
        QVERIFY(!QFile::exists(dbPath(dir)));
    }
    {
        TempProgramDir dir(QStringList(), false);
        chatbottest::runSql(dbPath(dir), {qMakePair(QStringLiteral("CREATE TABLE Other (x)"), QVariantList())});
        std::optional<QString> r = u("x");
        const QByteArray out = captureStdout([&] { r = LoadDialog(u("for döngüsü")); });
        QCOMPARE(out, QByteArray("Load Dialog Error: no such table: Dialogs\n"));
        QVERIFY(!r);
    }
    {
        auto dir = withDialogs({{1, u(".bos;\n"), u("bos")}});
        chatbottest::runSql(dbPath(*dir), {qMakePair(QStringLiteral("UPDATE Dialogs SET Dialog = NULL"),
                                                     QVariantList())});
        std::optional<QString> r = u("x");
        const QByteArray out = captureStdout([&] { r = LoadDialog(u("bos")); });
        QVERIFY2(out.startsWith("Load Dialog Error: "), out.constData());
        QVERIFY(!r);
    }
}

void TstChatbotDialogs::loadMessageEcho()
{
    // No database: an echo never asks for a dialogue.
    TempProgramDir dir(QStringList(), false);
    MessagePtr m;
    QCOMPARE(captureStdout([&] { m = LoadMessage(u(":) ;)")); }), QByteArray());
    QVERIFY(m);
    QCOMPARE(m->otherMessage, QString::fromUcs4(U"\U0001F604 \U0001F609"));
    QCOMPARE(m->userOptions, QStringList{QString()});
    QVERIFY(!m->messageLinks);
    // One or two characters, mixed text and emoji characters go to LoadDialog
    // (which here reports the missing database).
    for (const QString &s : {u(":)"), u(":) merhaba"), QString::fromUcs4(U"\U0001F600\U0001F600\U0001F600")}) {
        const QByteArray out = captureStdout([&] { m = LoadMessage(s); });
        QVERIFY2(out.startsWith("Load Dialog Error: "), qPrintable(s));
        QVERIFY(!m);
    }
}

void TstChatbotDialogs::loadMessageDialog()
{
    auto dir = withDialogs(matchingRows() + QList<DialogRow>{{6, u("Nokta yok;\n"), u("bozuk")}});
    MessagePtr m = LoadMessage(u("döngü"));
    QVERIFY(m);
    QCOMPARE(m->otherMessage, u("Döngüler"));
    QCOMPARE(m->userOptions, (QStringList{u("for döngüsü"), u("while döngüsü")}));
    QCOMPARE(followLink(m, 1)->otherMessage, u("While metni"));
    // A typed option continues from its answer.
    m = LoadMessage(u("while döngüsü"));
    QCOMPARE(m->otherMessage, u("While metni"));
    QVERIFY(!LoadMessage(u("merhaba")));
    QVERIFY_EXCEPTION_THROWN(LoadMessage(u("bozuk")), DialogError);
}

// A sentence whose own subject reaches no lesson gets none, never a lesson
// on something else: only general words match, the words that match name
// different lessons, or all it shares with an option of some lesson is one
// word and numbers.
void TstChatbotDialogs::noLessonOnAnotherSubject()
{
    auto dir = withDialogs({{1, u(".Upper;\n"), u("upper büyük harf harfe")},
                            {2, u(".EnBüyük;\n"), u("max enbüyük")},
                            {5, u(".Liste;\n"), u("liste listedeki listeler")},
                            {6, u(".Int;\n"), u("int sayı sayıya")},
                            {7, u(".Koşul;\n"), u("koşul karar")},
                            {8, u(".Karakter;\n"), u("karakter")},
                            {3, u(".Yuvarla;ceil floor | round(2.5) sonucu\n..Ceil;\n..Çift;\n"), u("round yuvarla")},
                            {4, u(".Girdi;\n"), u("input girdi")}});
    chatbottest::runSql(dbPath(*dir), {qMakePair(u("CREATE TABLE GeneralWords (Word TEXT)"), QVariantList()),
                                       qMakePair(u("INSERT INTO GeneralWords VALUES ('büyük'), ('sayı'), "
                                                   "('liste'), ('listedeki')"),
                                                 QVariantList())});
    QCOMPARE(LoadDialog(u("büyük harfe çevirmek")).value_or(QString()), u(".Upper;\n"));
    QCOMPARE(LoadDialog(u("listedeki max sayı")).value_or(QString()), u(".EnBüyük;\n"));
    // "en büyük" with a number names the largest, whatever the general
    // words around it.
    QCOMPARE(LoadDialog(u("listedeki en büyük sayı")).value_or(QString()), u(".EnBüyük;\n"));
    // One word that only begins keywords of several lessons names none.
    QVERIFY(!LoadDialog(u("uzaydaki kara delikleri anlat")));
    QCOMPARE(LoadDialog(u("uzaydaki karakter delikleri")).value_or(QString()), u(".Karakter;\n"));
    // A general word that alone names a lesson of its own still does.
    QCOMPARE(LoadDialog(u("listeler nedir")).value_or(QString()), u(".Liste;\n"));
    QVERIFY(!LoadDialog(u("upper ile input")));
    QVERIFY(!LoadDialog(u("5 ile 3 girince sonuç 53 oluyor")));
    QCOMPARE(LoadDialog(u("round 2.5 sonucu neden 2")).value_or(QString()), u(".Çift;"));
}

// Pasted code says what it is about: an f-string, a list comprehension
// (whose "for" is no question on loops), a condition written with one "="
// that the SyntaxError it gives is about.
void TstChatbotDialogs::pastedCode_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("script");
    auto row = [](const char *s, const char *d) { QTest::newRow(s) << u(s) << u(d); };
    row("hoca print(f\"merhaba {isim}\") yazdi bu f ne", ".F;\n");
    row("[x*2 for x in sayilar] bu ne yapıyor", ".Üreteç;\n");
    row("for x in liste ne yapıyor", ".For;\n");
    row("if x = 5: yazdım SyntaxError: invalid syntax", ".Karşılaştırma;\n");
    row("while sayi = 0: SyntaxError verdi", ".Karşılaştırma;\n");
    row("if x == 5 print(x) SyntaxError: invalid syntax", ".SyntaxError;\n");
    row("print(\"a\" yazdım SyntaxError: '(' was never closed", ".SyntaxError;\n");
}

void TstChatbotDialogs::pastedCode()
{
    QFETCH(QString, sentence);
    QFETCH(QString, script);
    auto dir = withDialogs({{1, u(".F;\n"), u("fstring format")},
                            {2, u(".Üreteç;\n"), u("comprehension üreteç")},
                            {3, u(".For;\n"), u("for döngüsü in")},
                            {4, u(".Karşılaştırma;\n"), u("karşılaştırma eşittir")},
                            {5, u(".SyntaxError;\n"), u("syntaxerror")},
                            {6, u(".Liste;\n"), u("liste")}});
    QCOMPARE(LoadDialog(sentence).value_or(QString()), script);
}

// The keyword texts are read once per database file; a file written anew
// in its place (an update of the program) is read again.
void TstChatbotDialogs::keywordsReadAgainWhenTheFileChanges()
{
    auto dir = withDialogs({{1, u(".Döngü;\n"), u("döngü döngüsü")}, {2, u(".Liste;\n"), u("liste")}});
    QCOMPARE(LoadDialog(u("döngüsü nasıl")).value_or(QString()), u(".Döngü;\n"));
    QVERIFY(!LoadDialog(u("kaplumbağa çizimi")));
    QVERIFY(QFile::remove(dbPath(*dir)));
    QVERIFY(chatbottest::writeDialogs(dbPath(*dir), {{1, u(".Döngü;\n"), u("döngü döngüsü")},
                                                     {3, u(".Turtle;\n"), u("kaplumbağa turtle")}})
                .isEmpty());
    QCOMPARE(LoadDialog(u("kaplumbağa çizimi")).value_or(QString()), u(".Turtle;\n"));
    // A change inside the same file, the same second.
    chatbottest::runSql(dbPath(*dir), {qMakePair(u("UPDATE Dialogs SET DialogKeyword = 'çizim' WHERE Id = 1"),
                                                 QVariantList())});
    QVERIFY(!LoadDialog(u("döngüsü nasıl")));
}

void TstChatbotDialogs::pastedErrorNames_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("error"); // empty: none
    auto row = [](const char *s, const char *e) { QTest::newRow(s) << u(s) << u(e); };
    row("NameError: name 'isim' is not defined bu ne demek", "NameError");
    row("print(10/0) yazdim ZeroDivisionError cikti", "ZeroDivisionError");
    row("nameerror ne demek", "NameError");
    row("ındexerror aldım", "IndexError"); // a capital I lowered the Turkish way
    row("can only concatenate str (not \"int\") to str hatası aldım", "TypeError");
    row("listeyi yazdırınca list index out of range diyor", "IndexError");
    row("INVALID LITERAL FOR INT() with base 10: 'on'", "ValueError");
    row("KitapError diye bir şey çıktı", "KitapError");
    row("hata aldım ne yapayım", "");
    row("terror filmi izledim", "");
    row("error", "");
}

void TstChatbotDialogs::pastedErrorNames()
{
    QFETCH(QString, sentence);
    QFETCH(QString, error);
    QCOMPARE(pastedErrorName(sentence).value_or(QString()), error);
}

// A pasted error line reaches its error's lesson whatever else the sentence
// says; an error without a lesson reaches none (the responder explains it).
void TstChatbotDialogs::pastedErrorOpensItsLesson()
{
    auto dir = withDialogs({{1, u(".Metin;\n"), u("metin birleştirme str")},
                            {2, u(".TypeError;\n"), u("typeerror")},
                            {3, u(".Sözlük;\n"), u("sözlük anahtar keyerrorlar")},
                            {4, u(".Argüman;\n"), u("argüman isim name defined")}});
    QCOMPARE(LoadDialog(u("can only concatenate str (not \"int\") to str hatası aldım metin birleştirme"))
                 .value_or(QString()),
             u(".TypeError;\n"));
    QCOMPARE(LoadDialog(u("TYPEERROR")).value_or(QString()), u(".TypeError;\n"));
    // The name must be a keyword, not the beginning of one.
    QVERIFY(!LoadDialog(u("KeyError: 'ad' sözlükte anahtar yok")));
    QVERIFY(!LoadDialog(u("NameError: name 'isim' is not defined isim argüman")));
}

// Some messages name a closer cause than their error's general lesson: int()
// or float() of a decimal number ("3.5", "12,5") wants the lesson on the
// decimal point, and text joined with a number that input() read wants the
// one on int and str (int() on the input, not str() on the number).
void TstChatbotDialogs::pastedErrorReachesItsCause_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("script");
    auto row = [](const char *s, const char *d) { QTest::newRow(s) << u(s) << u(d); };
    row("ValueError: invalid literal for int() with base 10: '7.25' neden", ".Ondalık;\n");
    row("invalid literal for int() with base 10: '0,5' hatası", ".Ondalık;\n");
    row("ValueError: could not convert string to float: '1,75'", ".Ondalık;\n");
    // Not a decimal number: the error's own lesson.
    row("ValueError: invalid literal for int() with base 10: 'yedi'", ".ValueError;\n");
    row("ValueError: invalid literal for int() with base 10: ''", ".ValueError;\n");
    row("klavyeden yaşı aldım, +1 deyince can only concatenate str (not \"int\") to str", ".IntStr;\n");
    row("input ile aldim TypeError: can only concatenate str (not \"int\") to str", ".IntStr;\n");
    // No input: the number may well be what must become text.
    row("print(\"Yaş: \" + 12) TypeError: can only concatenate str (not \"int\") to str", ".TypeError;\n");
    row("input ile aldım, TypeError: unsupported operand type(s) for -: 'str' and 'int'", ".TypeError;\n");
}

void TstChatbotDialogs::pastedErrorReachesItsCause()
{
    QFETCH(QString, sentence);
    QFETCH(QString, script);
    auto dir = withDialogs({{1, u(".ValueError;\n"), u("valueerror")},
                            {2, u(".TypeError;\n"), u("typeerror")},
                            {3, u(".Ondalık;\n"), u("virgüllü küsurat")},
                            {4, u(".IntStr;\n"), u("tamsayı toplamıyor")}});
    QCOMPARE(LoadDialog(sentence).value_or(QString()), script);
}

QTEST_GUILESS_MAIN(TstChatbotDialogs)
#include "tst_chatbot_dialogs.moc"
