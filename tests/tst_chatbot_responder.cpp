// The pattern responder and the loading of its tables.
#include "Components/ChatBotView/chatbot_engine.h"
#include "chatbot_testutil.h"
#include "tempprogramdir.h"

#include <QSet>
#include <QtTest>

using namespace chatbot_engine;
using chatbottest::captureStdout;
using chatbottest::u;

namespace {

// The statements that fill a test database and the check that none was created both use this path,
// so they speak of the same file.
QString dbPath(const TempProgramDir &dir)
{
    return dir.file(QStringLiteral("Config/chatbot-database.db"));
}

using Statements = QList<QPair<QString, QVariantList>>;

// Reflections has to stay last: loadWithoutReflections cuts it off by keeping the first two
// statements.
Statements tables()
{
    return {qMakePair(QStringLiteral("CREATE TABLE Questions (Id INTEGER PRIMARY KEY, Question TEXT)"),
                      QVariantList()),
            qMakePair(QStringLiteral("CREATE TABLE Answers (Id INTEGER PRIMARY KEY, QuestionId INTEGER, "
                                     "Answer TEXT)"),
                      QVariantList()),
            qMakePair(QStringLiteral("CREATE TABLE Reflections (ReflectionKey TEXT, ReflectionValue TEXT)"),
                      QVariantList())};
}

// The caller gives the Id because answers point to a question by number. Text goes in as a bound
// value, so a pattern may hold quotes or brackets without escaping.
QPair<QString, QVariantList> question(int id, const QString &text)
{
    return qMakePair(QStringLiteral("INSERT INTO Questions (Id, Question) VALUES (?, ?)"),
                     QVariantList{id, text});
}

// QuestionId is declared without a foreign key, so an answer may name a question that does not
// exist; loadPairs uses this with 99.
QPair<QString, QVariantList> answer(int qid, const QString &text)
{
    return qMakePair(QStringLiteral("INSERT INTO Answers (QuestionId, Answer) VALUES (?, ?)"),
                     QVariantList{qid, text});
}

// The table has no unique key, so one word can be inserted twice, which reflectionsLastWins
// depends on.
QPair<QString, QVariantList> reflection(const QString &k, const QString &v)
{
    return qMakePair(QStringLiteral("INSERT INTO Reflections VALUES (?, ?)"), QVariantList{k, v});
}

// The reply depends on the global pairs and reflections, so a test fills those first. Exceptions
// are let through, because brokenPlaceholders and badPatternFailsEveryAnswer wait for a
// ResponderError here.
QString answerTo(const QString &sentence)
{
    return ChatbotEngine(sentence).robotBalloonMessage();
}

} // namespace

// The load tests go through a real database file and the loader, as does reflectionsLastWins; the
// others assign pairs and reflections directly and so depend on no file. A slot ending in _data
// supplies the rows for the slot of the same name.
class TstChatbotResponder : public QObject {
    Q_OBJECT
private slots:
    void init();

    void loadPairs();
    void loadMissingConfig();
    void loadMissingDatabase();
    void loadWithoutReflections();
    void reflectionsLastWins();

    void generalAnswerCases();
    void firstMatchAnchored();
    void dottedAndDotlessI_data();
    void dottedAndDotlessI();
    void unicodeClasses();
    void randomAnswers();
    void placeholders();
    void placeholderTextIsNotRescanned();
    void brokenPlaceholders_data();
    void brokenPlaceholders();
    void badPatternFailsEveryAnswer();
    void endings();
    void emptyAnswer();
    void emojiFallback();
    void noButtons();
    void translate();
};

// Qt Test calls this before each test function and before each data row. The tables are globals,
// so without the clearing a pattern left by one test could answer a sentence of the next.
void TstChatbotResponder::init()
{
    pairs.clear();
    reflections.clear();
}

// Six questions must come out as three pairs. Question 3 lies inside the earlier question 1, so
// its C1 joins A1 to A3; question 5 repeats question 2, so E1 follows B1. Question 4 is longer
// than question 2 and keeps a pair of its own. The question without an answer and the answer
// without a question both vanish.
void TstChatbotResponder::loadPairs()
{
    TempProgramDir dir(QStringList(), false);
    Statements st = tables();
    st << question(1, u("merhaba(.*)")) << answer(1, u("A1")) << answer(1, u("A2")) << answer(1, u("A3"))
       << question(2, u("nasılsın")) << answer(2, u("B1"))
       << question(3, u("merhaba")) << answer(3, u("C1"))           // inside question 1
       << question(4, u("nasılsın bugün")) << answer(4, u("D1"))   // contains question 2
       << question(5, u("nasılsın")) << answer(5, u("E1"))          // equal to question 2
       << question(6, u("cevapsız"))                                // no answer
       << answer(99, u("sahipsiz"));                                // no question
    // A failed statement shows up here as its text, not later as a puzzling number of pairs.
    QCOMPARE(chatbottest::runSql(dbPath(dir), st), QString());
    // The loader reports trouble on standard output, so a good load must print nothing.
    QCOMPARE(captureStdout([] { LoadChatbotPairs_Reflection(); }), QByteArray());
    QCOMPARE(pairs.size(), size_t(3));
    QCOMPARE(pairs[0].first, u("merhaba(.*)"));
    QCOMPARE(pairs[0].second, (QStringList{"A1", "A2", "A3", "C1"}));
    QCOMPARE(pairs[1].first, u("nasılsın"));
    QCOMPARE(pairs[1].second, (QStringList{"B1", "E1"}));
    QCOMPARE(pairs[2].first, u("nasılsın bugün"));
    // Search finds part of a pattern: "bugün" occurs only in the third, at index 2. The fallback
    // of -1 turns a missing result into a failed comparison.
    QCOMPARE(Search(u("bugün")).value_or(-1), 2);
    QVERIFY(!Search(u("yok")));
}

void TstChatbotResponder::loadMissingConfig()
{
    TempProgramDir dir(QStringList(), false);
    // rmdir removes only an empty folder, so this has to happen before any database is written.
    QDir(dir.path()).rmdir(QStringLiteral("Config"));
    const QByteArray out = captureStdout([] { LoadChatbotPairs_Reflection(); });
    QVERIFY2(out.startsWith("Error: "), out.constData());
    // A failed load prints a single line, not one for each table it could not read.
    QCOMPARE(out.count('\n'), 1);
    QVERIFY(pairs.empty());
    QVERIFY(reflections.isEmpty());
}

void TstChatbotResponder::loadMissingDatabase()
{
    TempProgramDir dir(QStringList(), false);
    const QByteArray out = captureStdout([] { LoadChatbotPairs_Reflection(); });
    QVERIFY2(out.startsWith("Error: "), out.constData());
    QVERIFY(!QFile::exists(dbPath(dir))); // opened read-only: never created empty
    // With nothing loaded the responder still works and falls back to the general answer.
    QCOMPARE(answerTo(u("merhaba")), generalAnswer);
}

void TstChatbotResponder::loadWithoutReflections()
{
    TempProgramDir dir(QStringList(), false);
    // Keeps Questions and Answers and drops the last statement, the one that creates Reflections.
    Statements st = tables().mid(0, 2);
    st << question(1, u("selam")) << answer(1, u("Selam!"));
    chatbottest::runSql(dbPath(dir), st);
    const QByteArray out = captureStdout([] { LoadChatbotPairs_Reflection(); });
    QCOMPARE(out, QByteArray("Error: no such table: Reflections\n"));
    // A failure in the reflections must not throw away the pairs that were read.
    QCOMPARE(pairs.size(), size_t(1));
    QVERIFY(reflections.isEmpty());
}

void TstChatbotResponder::reflectionsLastWins()
{
    TempProgramDir dir(QStringList(), false);
    Statements st = tables();
    // Three rows but two keys: the second "ben" replaces the first, leaving "siz".
    st << reflection(u("ben"), u("sen")) << reflection(u("ben"), u("siz")) << reflection(u("bana"), u("sana"));
    chatbottest::runSql(dbPath(dir), st);
    captureStdout([] { LoadChatbotPairs_Reflection(); });
    QCOMPARE(reflections.size(), 2);
    QCOMPARE(reflections.value(u("ben")), u("siz"));
}

void TstChatbotResponder::generalAnswerCases()
{
    QCOMPARE(generalAnswer, u("Ne dediğinizi anlayamadım."));
    QCOMPARE(answerTo(u("herhangi bir şey")), generalAnswer); // empty table
    pairs = {{u("selam"), {u("Selam!")}}};
    QCOMPARE(answerTo(u("bambaşka")), generalAnswer);
    // A null sentence is ordinary input and gets the general answer, since "selam" cannot match an
    // empty text.
    QCOMPARE(answerTo(QString()), generalAnswer);
}

void TstChatbotResponder::firstMatchAnchored()
{
    // The order of the pairs decides, not the length of the match: "merhaba dünya" is never
    // reached for its own sentence because "merhaba" already matches its start. A pattern meant
    // for the middle of a sentence has to open with ".*".
    pairs = {{u("merhaba"), {u("ilk")}}, {u("merhaba dünya"), {u("ikinci")}}, {u(".*python"), {u("py")}}};
    QCOMPARE(answerTo(u("merhaba dünya")), u("ilk"));
    QCOMPARE(answerTo(u("Merhaba, nasılsın")), u("ilk"));  // continues after the match
    QCOMPARE(answerTo(u("sana merhaba")), generalAnswer);  // only at the start
    QCOMPARE(answerTo(u(" merhaba")), generalAnswer);      // a leading blank counts
    QCOMPARE(answerTo(u("ben python öğreniyorum")), u("py"));
}

void TstChatbotResponder::dottedAndDotlessI_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("ı in pattern, I in text") << u("nasılsın") << u("NASILSIN");
    QTest::newRow("ı in pattern, İ in text") << u("nasılsın") << u("nasİlsİn");
    QTest::newRow("i in pattern, I in text") << u("iyi") << u("IYI");
    QTest::newRow("i in pattern, ı in text") << u("iyi") << u("ıyı");
    QTest::newRow("İ in pattern") << u("İstanbul") << u("istanbul");
    QTest::newRow("I in pattern") << u("IŞIK") << u("ışık");
    // The letters stand inside a bracket set here, and the set must still accept the capital İ.
    QTest::newRow("in a class") << u("[ıi]f") << u("İF");
    QTest::newRow("other letters") << u("çöğüş") << u("ÇÖĞÜŞ");
    // Typed without Turkish letters, either case.
    QTest::newRow("plain twins") << u("teşekkür|görüşürüz") << u("tesekkur");
    // Case and missing marks are bridged together: O stands for ö, S for ş and U for ü.
    QTest::newRow("plain twins, capitals") << u("görüşürüz") << u("GORUSURUZ");
    // The other direction: the plain u and i of the pattern accept the ü and ı of the sentence.
    QTest::newRow("plain twins in the pattern") << u("gunaydin") << u("Günaydın");
    QTest::newRow("mixed") << u("hoşça kal") << u("hosça kal");
}

void TstChatbotResponder::dottedAndDotlessI()
{
    QFETCH(QString, pattern);
    QFETCH(QString, sentence);
    // With a single pair in the table, "evet" can only come from this pattern; a miss would give
    // the general answer.
    pairs = {{pattern, {u("evet")}}};
    QCOMPARE(answerTo(sentence), u("evet"));
}

void TstChatbotResponder::unicodeClasses()
{
    // \d has to accept digits of other scripts, here an Arabic-Indic three. The captured word is
    // inserted in lower case, yet \p{Lu} still sees the capital Ş, so the lowering must come after
    // the match.
    pairs = {{u("(\\w+) (\\d+)\\s+\\p{Lu}"), {u("%1|%2")}}};
    QCOMPARE(answerTo(u("Günaydın ٣  Ş")), u("günaydın|٣"));
    // The escape is left alone: \p{Lu} still needs a capital.
    QCOMPARE(answerTo(u("Günaydın 3  ş")), generalAnswer);
}

void TstChatbotResponder::randomAnswers()
{
    pairs = {{u("tek"), {u("bir")}}, {u("çok"), {u("a"), u("b"), u("c")}}};
    for (int i = 0; i < 20; ++i)
        QCOMPARE(answerTo(u("tek")), u("bir"));
    // The loop stops once all three answers have appeared. If each is equally likely, missing one
    // in 300 draws has a chance of about 3 × (2/3)^300, far too small to make the test fail by
    // luck.
    QSet<QString> seen;
    for (int i = 0; i < 300 && seen.size() < 3; ++i)
        seen.insert(answerTo(u("çok")));
    QCOMPARE(seen, (QSet<QString>{"a", "b", "c"}));
}

void TstChatbotResponder::placeholders()
{
    reflections = {{u("ben"), u("sen")}, {u("benim"), u("senin")}, {u("BEN"), u("x")}};
    pairs = {{u("(.*) seviyorum"), {u("Neden %1 seviyorsun?")}},
             {u("bence (.*)"), {u("Sence %1 mi? [%0]")}},
             {u("sayı (\\d*)x"), {u("<%1>")}}};
    // The group "Ben   seni\tÇOK" is lowered, split at blanks and tabs and joined with single
    // blanks. Only "ben" is a key; "seni" is looked up as a whole word and stays.
    QCOMPARE(answerTo(u("Ben   seni\tÇOK seviyorum")), u("Neden sen seni çok seviyorsun?"));
    // Words with punctuation attached are not swapped; a key in capitals
    // never matches.
    QCOMPARE(answerTo(u("bence ben, benim ben")), u("Sence ben, senin sen mi? [bence ben, senin sen]"));
    // A group that matched an empty text inserts nothing.
    QCOMPARE(answerTo(u("sayı x")), u("<>"));
    // "%12" is group 1 followed by "2".
    pairs = {{u("a(b)"), {u("%12")}}};
    QCOMPARE(answerTo(u("ab")), u("b2"));
}

void TstChatbotResponder::placeholderTextIsNotRescanned()
{
    // The learner's words may hold "%" and digits: they are copied, never
    // filled again, so "%1" can neither loop nor break the answer.
    reflections = {{u("yüzde"), u("%")}};
    pairs = {{u("söyle (.*)"), {u("Dedin ki: %1")}}};
    QCOMPARE(answerTo(u("söyle %1 %0 %")), u("Dedin ki: %1 %0 %"));
    QCOMPARE(answerTo(u("söyle yüzde5")), u("Dedin ki: yüzde5"));
    // Here "yüzde" is a word by itself and is swapped for "%". A percent sign that comes from a
    // reflection is not read as a placeholder either.
    QCOMPARE(answerTo(u("söyle yüzde 5")), u("Dedin ki: % 5"));
}

// The sentence "x" matches both patterns used here, so the exception comes from filling in the
// answer and not from a failed match.
void TstChatbotResponder::brokenPlaceholders_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("answer");
    QTest::newRow("% at the end") << u("x(.*)") << u("yüzde %");
    QTest::newRow("% and a letter") << u("x(.*)") << u("%a");
    QTest::newRow("no such group") << u("x(.*)") << u("%2");
    // A group that took no part differs from one that matched an empty text: the latter inserts
    // nothing, as placeholders shows with "<>", while this one throws.
    QTest::newRow("group not taking part") << u("x(y)?") << u("%1");
}

void TstChatbotResponder::brokenPlaceholders()
{
    QFETCH(QString, pattern);
    QFETCH(QString, answer);
    pairs = {{pattern, {answer}}};
    QVERIFY_EXCEPTION_THROWN(answerTo(u("x")), ResponderError);
}

// The sentence matches the first pair, yet the unclosed bracket in the second still makes the call
// throw. One bad row in the table therefore stops every reply.
void TstChatbotResponder::badPatternFailsEveryAnswer()
{
    pairs = {{u("selam"), {u("Selam!")}}, {u("bozuk("), {u("x")}}};
    QVERIFY_EXCEPTION_THROWN(answerTo(u("selam")), ResponderError);
}

void TstChatbotResponder::endings()
{
    pairs = {{u("a(.*)"), {u("%1.")}}, {u("b(.*)"), {u("%1?")}}};
    // The filled answer is "neden?.", and the ending "?." shrinks to ".".
    QCOMPARE(answerTo(u("aneden?")), u("neden."));
    QCOMPARE(answerTo(u("bneden?")), u("neden?"));
    QCOMPARE(answerTo(u("bneden??")), u("neden??")); // "???" loses one only
    pairs = {{u("c"), {u("olur mu??")}}};
    // The ending is trimmed even when the answer holds no placeholder.
    QCOMPARE(answerTo(u("c")), u("olur mu?"));
}

void TstChatbotResponder::emptyAnswer()
{
    pairs = {{u("sus"), {QString(u(""))}}, {u("grinning"), {u("gülen yüz")}}};
    // An empty answer that was chosen is a real reply and must not be mistaken for a sentence
    // nothing matched.
    QCOMPARE(answerTo(u("sus")), QString());
}

void TstChatbotResponder::emojiFallback()
{
    pairs = {{u("grinning_face_with_smiling_eyes"), {u("Sen gülünce ben de gülüyorum :)")}},
             {u("selam"), {u("Selam :)")}}};
    // A direct answer keeps its emoticons as text.
    QCOMPARE(answerTo(u("selam")), u("Selam :)"));
    // A lone emoticon is answered through its emoji name, emoticons replaced.
    QCOMPARE(answerTo(u(" : ) ")), u("Sen gülünce ben de gülüyorum ") + QString::fromUcs4(U"\U0001F604"));
    // The emoji character itself takes the same way as the typed emoticon, so both reach the pair
    // stored under its name.
    QCOMPARE(answerTo(QString::fromUcs4(U"\U0001F604")),
             u("Sen gülünce ben de gülüyorum ") + QString::fromUcs4(U"\U0001F604"));
    // An emoji name without a pattern, and two emoticons, get the general answer.
    QCOMPARE(answerTo(u(":(")), generalAnswer);
    QCOMPARE(answerTo(u(":) :)")), generalAnswer);
}

void TstChatbotResponder::noButtons()
{
    pairs = {{u("selam"), {u("Selam!")}}};
    QVERIFY(!ChatbotEngine(u("selam")).robotButtonOptions());
    QVERIFY(!ChatbotEngine(u("yok")).robotButtonOptions());
    // The engine keeps the sentence as typed, outer blanks included.
    QCOMPARE(ChatbotEngine(u(" Ham metin ")).user_message, u(" Ham metin "));
}

void TstChatbotResponder::translate()
{
    const QHash<QString, QString> d{{u("ben"), u("Sen")}, {u("sen"), u("ben")}};
    // U+001F separates words just as a blank does. Each word is swapped once: "BEN" becomes "Sen",
    // which is not looked up again although "sen" is a key, and "sen," stays because of its comma.
    QCOMPARE(Chat::translate(u("  BEN  sen\u001fsen, "), d), u("Sen ben sen,"));
    QCOMPARE(Chat::translate(u("   "), d), QString());
    // The plain mapping: "İ" becomes "i" and a combining dot.
    QCOMPARE(Chat::translate(u("İ"), {}), u("i\u0307"));
}

// This macro creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TstChatbotResponder)
#include "tst_chatbot_responder.moc"
