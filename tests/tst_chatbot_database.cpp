// The shipped dialogue database: every script and every pattern against the
// rules the engine relies on, and the answers that typical learner sentences
// reach.
#include "Components/ChatBotView/Messages.h"
#include "Components/ChatBotView/chatbot_db.h"
#include "Components/ChatBotView/chatbot_engine.h"
#include "Components/ChatBotView/replace_emoji.h"
#include "chatbot_testutil.h"
#include "tempprogramdir.h"
#include "textrules.h"
#include "Components/ChatBotView/langaware.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QSet>
#include <QtTest>

using namespace Messages;
using chatbottest::captureStdout;
using chatbottest::u;

namespace {

struct Script {
    qlonglong id;
    QString dialog;
    QString keywords;
};

struct Line {
    int depth;
    QString text;
    QStringList options; // empty when the line offers none
};

// The help-menu topics that robot texts may link to.
const QStringList kHelpTopics = {u("Temel Kavramlar"), u("Değişkenler ve Tipler"), u("Koşullar"),
                                 u("Döngüler"),        u("Fonksiyonlar"),          u("Veri Yapıları"),
                                 u("Dosyalar"),        u("Modüller"),              u("Turtle")};

// Words of everyday chat and of questions. Their stems must neither begin a
// keyword nor be a stem of an option text, or chat and question words would
// steer sentences into unrelated dialogues.
const char *const kCommonWords[] = {
    "ne", "nedir", "neden", "nasıl", "niye", "nerede", "hangi", "kaç", "mi", "mı", "mu", "ve",
    "veya", "ile", "için", "bir", "bu", "şu", "ben", "sen", "bana", "sana", "var", "yok", "çok",
    "daha", "gibi", "kadar", "ama", "merhaba", "selam", "teşekkürler", "sağol", "nasılsın",
    "kötü", "evet", "hayır", "tamam", "lütfen", "yardım", "python", "kod", "kodum", "program",
    "anlat", "anlatır", "açıkla", "göster", "ver", "yap", "yapılır", "kullanılır", "öğren",
    "istiyorum", "lazım", "olur", "şey", "soru", "bence", "aldım", "alıyorum", "fark", "farkı"};

QStringList commonStems()
{
    QStringList stems;
    for (const char *w : kCommonWords)
        stems << turkishStem(convertToLowercase(u(w)));
    stems.removeDuplicates();
    return stems;
}

QList<Line> linesOf(const QString &dialog)
{
    QList<Line> lines;
    QStringList raw = dialog.split(QLatin1Char('\n'));
    raw.removeLast();
    for (const QString &l : raw) {
        const int depth = getNumLeading(l, QLatin1Char('.'));
        const QStringList parts = l.mid(depth).split(QLatin1Char(';'));
        Line line{depth, parts.value(0), {}};
        const QString opts = parts.value(1);
        if (!opts.isEmpty())
            line.options = opts.split(QStringLiteral(" | "));
        lines << line;
    }
    return lines;
}

// Whether capturing group `n` of `pattern` takes part in every match: it is
// neither quantified to be optional nor inside a branch of an alternation.
bool groupAlwaysTakesPart(const QString &pattern, int n)
{
    struct Frame {
        int group; // 0 for a non-capturing group or the whole pattern
        bool alternation = false;
        bool optional = false;
    };
    std::vector<Frame> frames{{0}};
    std::vector<int> stack{0};
    std::vector<int> target; // frames around the group, itself included
    int groups = 0;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\\')) {
            ++i;
        } else if (c == QLatin1Char('[')) {
            ++i;
            if (i < pattern.size() && pattern.at(i) == QLatin1Char('^'))
                ++i;
            if (i < pattern.size() && pattern.at(i) == QLatin1Char(']'))
                ++i;
            while (i < pattern.size() && pattern.at(i) != QLatin1Char(']')) {
                if (pattern.at(i) == QLatin1Char('\\'))
                    ++i;
                ++i;
            }
        } else if (c == QLatin1Char('(')) {
            bool capturing = true;
            if (pattern.midRef(i + 1, 1) == QLatin1String("?"))
                capturing = pattern.midRef(i + 2, 1) == QLatin1String("<") &&
                                !QStringLiteral("=!").contains(pattern.at(i + 3)) ||
                            pattern.midRef(i + 2, 2) == QLatin1String("P<");
            frames.push_back({capturing ? ++groups : 0});
            stack.push_back(static_cast<int>(frames.size()) - 1);
            if (capturing && groups == n)
                target = stack;
        } else if (c == QLatin1Char(')')) {
            Frame &f = frames[static_cast<size_t>(stack.back())];
            stack.pop_back();
            const QChar next = i + 1 < pattern.size() ? pattern.at(i + 1) : QChar();
            if (next == QLatin1Char('?') || next == QLatin1Char('*') ||
                pattern.midRef(i + 1, 2) == QLatin1String("{0"))
                f.optional = true;
        } else if (c == QLatin1Char('|')) {
            frames[static_cast<size_t>(stack.back())].alternation = true;
        }
    }
    if (target.empty())
        return false; // no such group
    for (size_t k = 0; k < target.size(); ++k) {
        const Frame &f = frames[static_cast<size_t>(target[k])];
        if (f.optional)
            return false;
        // An alternation inside the group itself does not make it optional.
        if (f.alternation && k + 1 < target.size())
            return false;
    }
    return true;
}

} // namespace

class TstChatbotDatabase : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void amounts();
    void staticMessages();
    void scriptFormat();
    void optionTexts();
    void keywords();
    void helpLinks();
    void treesMatchTheOptionTable();
    void patterns();
    void placeholderCheckerItself();

    void shortStems_data();
    void shortStems();
    void learnerSentences_data();
    void learnerSentences();
    void chatSentences_data();
    void chatSentences();
    void greetingBeforeAQuestion();

private:
    std::unique_ptr<TempProgramDir> m_dir;
    std::unique_ptr<chatbot_db::Connection> m_conn;
    QList<Script> m_scripts;
};

void TstChatbotDatabase::initTestCase()
{
    m_dir = std::make_unique<TempProgramDir>(QStringList{u("Config"), u("Data")}, false);
    QVERIFY(QFile::exists(m_dir->file(u("Config/chatbot-database.db"))));
    m_conn = std::make_unique<chatbot_db::Connection>();
    {
        QSqlQuery q = m_conn->exec(u("SELECT Id, Dialog, DialogKeyword FROM Dialogs"));
        while (q.next())
            m_scripts << Script{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()};
    }
    chatbottest::clearLoadedTables();
    // The start-up loaders report nothing for the shipped database.
    const QByteArray out = captureStdout([] {
        chatbot_engine::LoadChatbotPairs_Reflection();
        LoadDialogButtons();
    });
    QCOMPARE(out, QByteArray());
}

void TstChatbotDatabase::cleanupTestCase()
{
    m_conn.reset();
    m_dir.reset();
}

void TstChatbotDatabase::amounts()
{
    QVERIFY2(m_scripts.size() >= 30, qPrintable(QString::number(m_scripts.size())));
    QVERIFY(chatbot_engine::pairs.size() >= 60);
    QVERIFY(chatbot_engine::reflections.size() >= 20);
    QSqlQuery q = m_conn->exec(u("SELECT COUNT(*) FROM Questions"));
    QVERIFY(q.next());
    // Every question is a pair of its own: none merged into an earlier one.
    QCOMPARE(static_cast<size_t>(q.value(0).toInt()), chatbot_engine::pairs.size());
    for (const auto &p : chatbot_engine::pairs)
        QVERIFY2(p.second.size() >= 1 && p.second.size() <= 3, qPrintable(p.first));
}

void TstChatbotDatabase::staticMessages()
{
    QHash<QString, QString> texts;
    QSqlQuery q = m_conn->exec(u("SELECT MessageName, MessageValue from StaticMessages"));
    while (q.next())
        texts.insert(q.value(0).toString(), q.value(1).toString());
    // The greeting is the one robot text that plays no sound.
    QCOMPARE(texts.value(u("startMessage")), u("Nasıl yardımcı olabilirim?"));
    QVERIFY(!texts.value(u("dialogEndMessage")).isEmpty());
}

void TstChatbotDatabase::scriptFormat()
{
    QSet<qlonglong> ids;
    for (const Script &s : m_scripts) {
        const QByteArray where = "dialogue " + QByteArray::number(s.id);
        QVERIFY2(s.id > 0 && !ids.contains(s.id), where);
        ids.insert(s.id);
        QVERIFY2(s.dialog.endsWith(QLatin1Char('\n')), where);
        QVERIFY2(!s.dialog.contains(QLatin1Char('\r')), where);
        QStringList raw = s.dialog.split(QLatin1Char('\n'));
        raw.removeLast();
        QVERIFY2(raw.size() >= 3 && raw.size() <= 15, where);
        int prev = 0;
        for (int i = 0; i < raw.size(); ++i) {
            const QString &l = raw.at(i);
            const QByteArray at = where + " line " + QByteArray::number(i + 1);
            QVERIFY2(!textrules::strip(l).isEmpty(), at);
            QCOMPARE(l, textrules::strip(l));
            const int depth = getNumLeading(l, QLatin1Char('.'));
            QVERIFY2(depth >= 1, at);
            QVERIFY2(i > 0 || depth == 1, at);
            QVERIFY2(depth - prev <= 1 && prev - depth <= 1, at);
            prev = depth;
            // ";" only as the separator.
            QVERIFY2(l.count(QLatin1Char(';')) == 1, at);
            QVERIFY2(!l.mid(depth).startsWith(QLatin1Char(' ')), at);
            QVERIFY2(!l.section(QLatin1Char(';'), 0, 0).mid(depth).isEmpty(), at);
        }
        // Every option is answered by the line right below its line, one
        // level deeper, in option order; a line without options ends its
        // branch.
        const QList<Line> lines = linesOf(s.dialog);
        for (int i = 0; i < lines.size(); ++i) {
            int children = 0;
            for (int j = i + 1; j < lines.size() && lines[j].depth > lines[i].depth; ++j)
                if (lines[j].depth == lines[i].depth + 1)
                    ++children;
            QVERIFY2(children == lines[i].options.size(),
                     where + " line " + QByteArray::number(i + 1));
        }
        // Only the first line is at the top.
        for (int i = 1; i < lines.size(); ++i)
            QVERIFY2(lines[i].depth > 1, where);
    }
}

void TstChatbotDatabase::optionTexts()
{
    const QStringList common = commonStems();
    QSet<QString> seen;
    for (const Script &s : m_scripts) {
        for (const Line &l : linesOf(s.dialog)) {
            for (const QString &o : l.options) {
                const QByteArray what = "dialogue " + QByteArray::number(s.id) + ": " + o.toUtf8();
                QVERIFY2(!o.isEmpty() && o == textrules::strip(o), what);
                QVERIFY2(!o.contains(QLatin1Char('|')), what);
                // Lower case, and no I or İ that lowering would turn into ı or i.
                QVERIFY2(convertToLowercase(o) == o, what);
                QVERIFY2(!o.contains(QLatin1Char('I')) && !o.contains(QChar(0x0130)), what);
                // One line on a button.
                QVERIFY2(o.size() <= 37, what);
                // Each option has a key of its own.
                QVERIFY2(!seen.contains(o), what);
                seen.insert(o);
                const QStringList stems = wordPreprocessing(o);
                for (const QString &st : stems)
                    QVERIFY2(!common.contains(st), what + " (" + st.toUtf8() + ")");
                QCOMPARE(QSet<QString>(stems.begin(), stems.end()).size(), stems.size());
            }
        }
    }
}

void TstChatbotDatabase::keywords()
{
    for (const Script &s : m_scripts) {
        const QByteArray where = "dialogue " + QByteArray::number(s.id);
        QVERIFY2(!s.keywords.isEmpty(), where);
        const QStringList words = s.keywords.split(QLatin1Char(' '));
        for (const QString &w : words) {
            const QByteArray what = where + ": " + w.toUtf8();
            QVERIFY2(!w.isEmpty(), what);
            QVERIFY2(w == to_lower(w), what);
            QVERIFY2(!w.contains(QLatin1Char('%')) && !w.contains(QLatin1Char('_')), what);
            // No word of everyday chat reaches the keyword the way the
            // search reaches keywords: by its stem, the whole word or the
            // keyword with endings,
            // Turkish letters folded, a short stem only through the word
            // itself ("soru" gives "sor", which begins "sort" but does not
            // reach it).
            for (const char *c : kCommonWords) {
                const QString word = convertToLowercase(u(c));
                const QString stem = turkishStem(word);
                const bool byStem = keywordBegins(w, stem) && shortStemFits(stem, word, w);
                const bool byWord = (textrules::codePointCount(word) > 3 && keywordBegins(w, word)) ||
                                    wordBeginsWithKeyword(w, word);
                QVERIFY2(!byStem && !byWord, what + " is reached by " + QByteArray(c));
            }
        }
        // A keyword is found by its own stem (the learner typing it inside
        // a longer sentence), the Snowball stemmer's odd forms aside, which
        // are covered by further keywords.
        for (const QString &w : words) {
            if (w.contains(QChar(0x0131)) && w.endsWith(QStringLiteral("error")))
                continue; // the form a capital I gives, beside its ASCII twin
            const QString stem = turkishStem(w);
            bool found = false;
            for (const QString &k : words)
                found = found || k.startsWith(stem);
            QVERIFY2(found, where + ": " + w.toUtf8() + " -> " + stem.toUtf8());
        }
    }
}

void TstChatbotDatabase::helpLinks()
{
    static const QRegularExpression link(QStringLiteral("<a href=\"([^\"]*)\">([^<]*)</a>"));
    int links = 0;
    for (const Script &s : m_scripts) {
        QVERIFY2(s.dialog.count(QStringLiteral("<a ")) == s.dialog.count(link), qPrintable(s.dialog));
        auto it = link.globalMatch(s.dialog);
        while (it.hasNext()) {
            const auto m = it.next();
            QVERIFY2(kHelpTopics.contains(m.captured(1)), qPrintable(m.captured(1)));
            ++links;
        }
    }
    QVERIFY(links >= 20);
}

void TstChatbotDatabase::treesMatchTheOptionTable()
{
    // Typing an option gives the same step as clicking its button.
    int checked = 0;
    for (const Script &s : m_scripts) {
        const MessagePtr first = BuildMessageTree(s.dialog);
        QVERIFY(first);
        QVERIFY(first->prevMessage && !first->prevMessage->prevMessage);
        QCOMPARE(first->prevMessage->messageLinks->size(), size_t(1));
        std::vector<std::pair<Message *, int>> todo{{first.get(), 1}};
        while (!todo.empty()) {
            auto [step, level] = todo.back();
            todo.pop_back();
            if (step->userOptions == QStringList{QString()}) {
                QVERIFY(!step->messageLinks);
                continue;
            }
            QCOMPARE(step->messageLinks->size(), static_cast<size_t>(step->userOptions.size()));
            for (int k = 0; k < step->userOptions.size(); ++k) {
                Message *next = step->messageLinks->at(static_cast<size_t>(k));
                QVERIFY(next);
                const auto match = getButtonId(convertSentenceToLowercase(step->userOptions[k]),
                                               wordPreprocessing(step->userOptions[k]));
                QVERIFY(match);
                QCOMPARE(match->score, 2);
                QVERIFY2(match->key.startsWith(QString::number(s.id) + QLatin1Char(',')),
                         qPrintable(step->userOptions[k]));
                QSqlQuery cur = m_conn->cursor();
                const auto followUp = getDialogWithButtonId(cur, match->key);
                QVERIFY(followUp);
                const MessagePtr typed = BuildMessageTree(*followUp);
                QCOMPARE(typed->otherMessage, next->otherMessage);
                QCOMPARE(typed->userOptions, next->userOptions);
                todo.push_back({next, level + 1});
                ++checked;
            }
        }
    }
    QVERIFY(checked >= 60);
}

void TstChatbotDatabase::patterns()
{
    // All patterns compile (one bad pattern would break every answer).
    const chatbot_engine::Chat chat(chatbot_engine::pairs);
    QSqlQuery q = m_conn->exec(u("SELECT Id, Question FROM Questions ORDER BY Id"));
    QStringList earlier;
    while (q.next()) {
        const QString question = q.value(1).toString();
        for (const QString &e : earlier)
            QVERIFY2(!e.contains(question), qPrintable(question + u(" is inside ") + e));
        earlier << question;
    }
    static const QRegularExpression placeholder(QStringLiteral("%(.?)"));
    for (size_t i = 0; i < chatbot_engine::pairs.size(); ++i) {
        const auto &p = chatbot_engine::pairs[i];
        for (const QString &answer : p.second) {
            QVERIFY2(!answer.trimmed().isEmpty(), qPrintable(p.first));
            auto it = placeholder.globalMatch(answer);
            while (it.hasNext()) {
                const QString digit = it.next().captured(1);
                QVERIFY2(digit.size() == 1 && digit.at(0).isDigit(), qPrintable(answer));
                const int n = digit.toInt();
                QVERIFY2(n <= chat.keys[i].captureCount(), qPrintable(answer));
                QVERIFY2(n == 0 || groupAlwaysTakesPart(p.first, n), qPrintable(p.first + u(" %") + digit));
            }
        }
    }
    for (auto it = chatbot_engine::reflections.constBegin(); it != chatbot_engine::reflections.constEnd(); ++it)
        QCOMPARE(it.key(), langaware::defaultLower(it.key()));
    // The emoji names the engine falls back to are answered.
    QSet<QString> names;
    for (const auto &e : replace_emoji::translation_emoticons())
        names.insert(e.name);
    for (const auto &e : replace_emoji::onlyIcon())
        names.insert(e.name);
    for (const QString &name : names) {
        const auto answer = chat.respond(name);
        QVERIFY2(answer, qPrintable(name));
    }
}

void TstChatbotDatabase::placeholderCheckerItself()
{
    QVERIFY(groupAlwaysTakesPart(u("(.+) nedir"), 1));
    QVERIFY(groupAlwaysTakesPart(u("(benim )?adım (.+)"), 2));
    QVERIFY(!groupAlwaysTakesPart(u("(benim )?adım (.+)"), 1));
    QVERIFY(groupAlwaysTakesPart(u("(a|b) c"), 1));
    QVERIFY(!groupAlwaysTakesPart(u("(a)|b"), 1));
    QVERIFY(!groupAlwaysTakesPart(u("((a)|b)"), 2));
    QVERIFY(!groupAlwaysTakesPart(u("x(a)*"), 1));
    QVERIFY(groupAlwaysTakesPart(u("(?:x)(a)[(|]"), 1));
    QVERIFY(!groupAlwaysTakesPart(u("(a)"), 2));
}

namespace {

// What a sentence reaches: a whole dialogue, the follow-up of one of its
// options, or (no dialogue) the answer of a responder question.
enum class Reach { Dialogue, Option, Answer };

} // namespace

Q_DECLARE_METATYPE(Reach)

// A stem of one or two letters finds a keyword only through the learner's
// own word; longer stems find every keyword they begin.
void TstChatbotDatabase::shortStems_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<bool>("fits");
    auto row = [](const char *w, const char *k, bool f) { QTest::newRow(w) << u(w) << u(k) << f; };
    row("bunu", "print input", false);   // stem "p"
    row("seni", "set sözlük", false);    // stem "se"
    row("böyle", "bölme bölmek", false); // stem "bö"
    row("onu", "ondalık onluk", false);  // stem "on"
    row("hata", "hata hatalar", true);   // stem "ha"
    row("iyi", "kivra iyi", true);       // stem "i"
    row("iyiyim", "iyi", true);
    row("kimsin", "kivra kimsin", true); // stem "k"
    row("listeye", "liste", true);       // a long stem: every keyword it begins
}

void TstChatbotDatabase::shortStems()
{
    QFETCH(QString, word);
    QFETCH(QString, keywords);
    QFETCH(bool, fits);
    const QString stem = turkishStem(convertToLowercase(word));
    QCOMPARE(shortStemFits(stem, word, keywords), fits);
    // through the search itself: the shipped dialogues
    const QStringList words{stem};
    QSqlQuery cur = m_conn->cursor();
    if (word == u("bunu") || word == u("seni") || word == u("böyle"))
        QVERIFY(!GetSentenceId(cur, words, {word}));
}

void TstChatbotDatabase::learnerSentences_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<Reach>("reach");
    QTest::addColumn<QString>("target"); // a keyword of the dialogue, or the question text
    QTest::addColumn<QString>("option");

    auto dialogue = [](const char *s, const char *kw) {
        QTest::newRow(s) << u(s) << Reach::Dialogue << u(kw) << QString();
    };
    auto option = [](const char *s, const char *kw, const char *opt) {
        QTest::newRow(s) << u(s) << Reach::Option << u(kw) << u(opt);
    };
    dialogue("print nedir", "print");
    dialogue("Ekrana nasıl yazdırırım", "print");
    dialogue("input nasıl kullanılır", "input");
    dialogue("Değişken nedir?", "değişken");
    dialogue("değişkenler", "değişken");
    dialogue("veri tipleri", "tip");
    dialogue("int nedir", "int"); // the int() lesson, no longer the types
    // The class lesson says more than the responder's word on it.
    dialogue("sınıf nedir", "self");
    // Saving the program is the editor's Save, not writing to a file.
    dialogue("kodumu kaydetmek istiyorum", "save");
    dialogue("kaydet", "save");
    // What the bot is for: the greeting lesson says it.
    dialogue("bu bot ne işe yarıyor", "kimsin");
    dialogue("tür dönüşümü", "dönüşüm");
    dialogue("If nasıl kullanılır", "elif");
    dialogue("else nedir", "elif");
    dialogue("koşullar", "koşul");
    dialogue("Python'da döngü", "loop");
    dialogue("python’da döngüler", "loop");
    dialogue("for döngüsü nasıl yazılır", "for");
    dialogue("WHILE döngüsü nedir", "while");
    dialogue("range nasıl kullanılır", "range");
    dialogue("break nedir", "break");
    dialogue("listeler nedir", "liste");
    dialogue("Listeleri anlatır mısın", "liste");
    // The lessons of single built-ins and methods now answer these, no
    // longer the overview of the list methods ("append" is a keyword of the
    // append lesson).
    dialogue("listeye eleman ekleme", "append");
    dialogue("sözlükler", "sözlük");
    dialogue("dict nedir", "sözlük");
    dialogue("tuple nedir", "tuple");
    dialogue("string nedir", "string");
    dialogue("metin nedir", "string");
    dialogue("Fonksiyonlar", "fonksiyon");
    dialogue("fonksiyonu nasıl çağırırım", "fonksiyon");
    dialogue("return nedir", "return");
    dialogue("modül nedir", "modül");
    dialogue("import nasıl yapılır", "modül");
    dialogue("random sayı", "random");
    dialogue("dosya okuma", "okuma");
    dialogue("dosyaya yazma", "write");
    dialogue("pip nedir", "pip");
    dialogue("hata alıyorum", "traceback");
    dialogue("NameError hatası", "nameerror");
    dialogue("SyntaxError nedir", "syntaxerror");
    dialogue("IndexError aldım", "indexerror");
    dialogue("girinti hatası", "girinti");
    dialogue("sıfıra bölme hatası", "zerodivisionerror");
    dialogue("try except", "try");
    dialogue("kaplumbağa ile çizim", "turtle");
    dialogue("f-string", "fstring");
    dialogue("karşılaştırma operatörleri", "karşılaştırma");
    dialogue("sen kimsin", "kivra");
    dialogue("append nedir", "append");
    dialogue("len nedir", "len"); // a lesson of its own, no longer the responder
    dialogue("NameError: name 'x' is not defined", "nameerror");
    dialogue("IndentationError: expected an indented block", "girinti");
    dialogue("ZeroDivisionError: division by zero", "zerodivisionerror");
    // A pasted error line, whatever else it holds, opens its error's lesson;
    // so does the message of a common error pasted without the error's name.
    dialogue("ValueError: invalid literal for int() with base 10: 'abc'", "valueerror");
    dialogue("TypeError: can only concatenate str (not \"int\") to str", "typeerror");
    dialogue("can only concatenate str (not \"int\") to str hatası aldım", "typeerror");
    dialogue("NameError: name 'isim' is not defined ne demek bu, isim yazmıştım", "nameerror");
    dialogue("print(10/0) yazdim ZeroDivisionError cikti", "zerodivisionerror");
    dialogue("listeyi yazdırırken list index out of range diyor", "indexerror");
    // Two words of the pasted line find the IndexError lesson ("indexerror",
    // "index"), which now answers it without the responder's detour.
    dialogue("IndexError: list index out of range", "indexerror");
    dialogue("döngüden nasıl çıkarım", "break");
    dialogue("random modülü", "random");
    dialogue("iyi günler", "kivra");
    // Everyday sentences and the help menu's topics in a learner's words.
    dialogue("range ne işe yarar", "range");
    dialogue("listeye eleman nasıl eklenir", "append");
    dialogue("liste nasıl sıralanır", "sort");
    dialogue("listeye nasıl eleman eklerim", "append");
    dialogue("listeye ekle", "append");
    dialogue("hata aldım", "traceback");
    dialogue("bir hata aldım", "traceback");
    dialogue("for döngüsü örneği", "#54"); // the worked for example
    dialogue("for için örnek", "#54");
    dialogue("while için bir örnek verir misin", "#53");
    dialogue("liste örnekleri", "liste");
    dialogue("while nasıl çalışır", "while");
    dialogue("fonksiyon nasıl tanımlanır", "fonksiyon");
    dialogue("def ne demek", "fonksiyon");
    dialogue("kaplumbağa nasıl çizer", "turtle");
    dialogue("turtle ile çizim yapmak", "turtle");
    dialogue("sözlük nedir", "sözlük");
    dialogue("küme nedir", "küme");
    dialogue("demet nedir", "tuple");
    dialogue("değişken nasıl tanımlanır", "değişken");
    dialogue("input ile sayı almak", "input");
    dialogue("klavyeden bilgi almak", "input");
    dialogue("yorum satırı nasıl yazılır", "yorum");
    dialogue("koşullu ifadeler", "koşul");
    dialogue("dosyadan okuma", "okuma");
    dialogue("math modülü", "random");
    dialogue("return ne işe yarar", "return");
    dialogue("parametre nedir", "parametre");
    dialogue("metin metotları", "metot");
    dialogue("upper nasıl kullanılır", "upper");
    dialogue("try except nasıl kullanılır", "try");
    dialogue("TypeError hatası", "typeerror");
    dialogue("KeyError aldım", "keyerror");
    dialogue("ValueError ne demek", "valueerror");
    dialogue("pip ile paket kurmak", "pip");
    dialogue("iyi akşamlar", "kivra");
    dialogue("böyle bir hata aldım", "traceback");
    dialogue("girinti nedir", "girinti");
    dialogue("break ile döngüden çıkmak", "break");
    option("append, insert", "extend", "append, insert");
    dialogue("sort", "sort"); // the sort lesson, no longer an option of the list methods
    option("sayıyı metne çevirme", "dönüşüm", "sayıyı metne çevirmek");
    option("sonsuz döngü", "while", "sonsuz döngü");
    option("w kipi", "write", "w kipi");
    // Verbs conjugated and typed without Turkish letters reach the lessons
    // of their verbal nouns ("yazarım" of "yazma", "atanır" of "atama").
    dialogue("dosyaya nasil yazarim", "write");
    dialogue("dosyayı nasıl okuyabilirim", "okuma");
    dialogue("degiskene nasil deger atarim", "atama");
    dialogue("değişkene değer nasıl atanır", "atama");
    dialogue("girilen yaziyi sayiya nasil ceviririm", "int");
    dialogue("listeyi nasıl sıralarım", "sort");
    // Two words of an option of the upper lesson ("ilk harf") give way to
    // the lesson every other word finds.
    dialogue("metnin ilk harfini nasil alirim", "indeksleme");
    dialogue("kelimenin son harfini nasıl alırım", "indeksleme");
    // A run of numbers from one to another is range, however it is typed.
    dialogue("1 den 10 a kadar sayilari nasil yazdiririm", "range");
    dialogue("1'den 100'e kadar sayıları yazdır", "range");
    dialogue("0dan 9a kadar", "range");
    // Defining is a general word: the thing defined names the lesson.
    dialogue("degisken nasil tanimlanir", "değişken");
    dialogue("fonksiyon nasıl tanımlarım", "def");
    // The negative and the negative ability reach the same lesson as the
    // positive, with Turkish letters or without.
    dialogue("dosyaya yazamıyorum", "write");
    dialogue("listeye eleman eklemiyor", "append");
    dialogue("listeyi siralayamiyorum", "sort");
    // Words that name a lesson's own operation.
    dialogue("bölmeden kalanı nasıl bulurum", "mod");
    // The lesson on random and math shows how both are imported.
    dialogue("math modülünü nasıl eklerim", "math");
    dialogue("metni virgülden bölmek", "split");
    dialogue("end parametresi ne yapar", "sep");
    // A question that names both loops is about loops in general; the loops
    // lesson compares them, which the responder's answer on differences did
    // not.
    option("for ile while farkı", "döngü", "döngü seçimi");
    dialogue("for mu kullanayim while mi", "döngü");
    // The signs a learner types: "#" starts a comment, "==" compares.
    dialogue("# isareti ne ise yariyor", "yorum");
    dialogue("== ile = arasindaki fark ne", "karşılaştırma");
    // "How many" asks for a length.
    dialogue("listede kaç eleman var", "len");
    dialogue("kelimede kac harf var nasil bulurum", "len");
    // A keyword with endings, typed without Turkish letters; the "when"
    // ending of a verb.
    dialogue("kumeye eleman eklemek", "küme");
    dialogue("sifira bolunce hata aldim", "zerodivisionerror");
    // A word that finds one lesson outweighs one that finds many.
    dialogue("listede sira numarasi olmayan eleman hatasi", "indexerror");
    // A greeting before a question: the question is answered.
    dialogue("Günaydın, bilgisayara iki sayıyı toplatmak istiyorum", "toplatmak");
    dialogue("Selam, koda yorum nasıl yazılır", "diyez");
    // An error line whose text names a closer cause than the error's lesson.
    dialogue("ValueError: invalid literal for int() with base 10: '4,8' aldım", "virgüllü");
    dialogue("ValueError: invalid literal for int() with base 10: 'dört' aldım", "valueerror");
    dialogue("input ile yaşı alıp 1 ekledim: can only concatenate str (not \"int\") to str", "tamsayı");
    // A turtle's line made thicker is the turtle lesson, not the editor's
    // red marks.
    option("kaplumbağanın çizgisini mavi yapıp kalınlaştırmak", "pensize", "renk değiştirmek");
    // A quit word the user types asks for a loop that stops on it.
    dialogue("Kullanıcı çıkış yazınca program dursun, yoksa hep sorsun", "quit");
    dialogue("kullanici q ya basana kadar sayi istesin", "quit");
    dialogue("oturumdan nasıl çıkış yaparım", "oturum");
    // An option's words typed without Turkish letters reach the option.
    option("turtle penceresi hemen kapaniyor", "penup", "pencere hemen kapanıyor");
}

void TstChatbotDatabase::learnerSentences()
{
    QFETCH(QString, sentence);
    QFETCH(Reach, reach);
    QFETCH(QString, target);
    QFETCH(QString, option);

    // "#n" names dialogue n; any other target is a keyword of it.
    const Script *expected = nullptr;
    for (const Script &s : m_scripts)
        if (!expected && (target.startsWith(QLatin1Char('#')) ? target.mid(1).toLongLong() == s.id
                                                              : s.keywords.split(QLatin1Char(' ')).contains(target)))
            expected = &s;
    QVERIFY2(expected, qPrintable(target));
    const MessagePtr tree = BuildMessageTree(expected->dialog);

    MessagePtr got;
    // Nothing but the empty lines that language codes inside words bring.
    QCOMPARE(captureStdout([&] { got = LoadMessage(sentence); }).replace('\n', ""), QByteArray());
    QVERIFY2(got, "no dialogue");
    if (reach == Reach::Dialogue) {
        QCOMPARE(got->otherMessage, tree->otherMessage);
    } else {
        const int k = tree->userOptions.indexOf(option);
        QVERIFY2(k >= 0, qPrintable(option));
        QCOMPARE(got->otherMessage, followLink(tree, k)->otherMessage);
    }
}

void TstChatbotDatabase::chatSentences_data()
{
    // Chat that no dialogue answers: the responder does, with the answers
    // of the question given.
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("question");
    auto row = [](const char *s, const char *q) { QTest::newRow(s) << u(s) << u(q); };
    row("merhaba", "(merhaba|merhabalar");
    // a two-letter word reaches no dialogue keyword of its own
    row("sa", "(merhaba|merhabalar");
    row("Selam!", "(merhaba|merhabalar");
    row("Merhaba nasılsın", "(merhaba|merhabalar");
    row("NASILSIN", "(nasılsın|");
    row("teşekkürler", "(teşekkürler|");
    row("teşekkür ederim", "(teşekkürler|");
    // a short thanks after other words, Turkish letters or not
    row("tmm oldu sağol kanka", "(?=.{0,70}$)");
    row("anladim simdi tesekkurler", "(?=.{0,70}$)");
    row("Teşekkür ederim, çok faydalı oldu.", "(?=.{0,70}$)");
    row("ne yapabilirsin", "((neler|ne) yapabilirsin");
    row("bana yardım eder misin", "((bana )?yardım");
    row("iyiyim", "(iyiyim|");
    row("tamam", "(evet|tamam");
    row("hayır", "(hayır|");
    row("görüşürüz", "(görüşürüz|");
    row("kodum hata veriyor", "(kodum|programım");
    // Nothing said of what goes wrong: asked for the error line, before any lesson.
    row("hocam kodum çalışmıyo neden", "(\\w+\\s+){0,2}(kod|kodum");
    row("yazdigim kod calismiyo", "(\\w+\\s+){0,2}(kod|kodum");
    row("kodum çalışmıyor", "(\\w+\\s+){0,2}(kod|kodum");
    row("hocam kod calismiyo ne yapcam", "(\\w+\\s+){0,2}(kod|kodum");
    row("python nedir", "(python|pyton");
    row("örnek ver", "(bir )?(örnek");
    row("Python'u seviyorum", "(.+) seviyorum");
    row("bence python kolay", "bence (.+)");
    row("adım Ali", "(benim )?adım (.+)");
    row(":)", "(grinning_face|");
    row("xD", "(grinning_face|");
    row("<3", "(smiling_face_with_heart-eyes");
    row(";)", "(winking_face|");
    row("o/", "waving_hand$");
    // Chat and feelings come before the lessons whose keywords they hold
    // ("matematik", "sınav", "cevap").
    row("bugün matematik sınavım çok kötü geçti", ".*\\b(moralim bozuk|");
    row("canım çok sıkılıyo ya", "(?!.*\\b(şaka|fıkra|espri) (yap|anlat|söyle)).*\\b(sıkıldım|");
    row("hicbisey calismiyo", ".*\\b(hiç ?bir? ?şey");
    row("sonunda kodum çalıştı çok mutluyum", "(?!.*\\b(ama|");
    row("fener mi galatasaray mı", ".*\\b(fener|");
    row("sınavda cevabı söyler misin", ".*\\b(cevabı");
    // An error without a lesson of its own: the responder explains it.
    row("AttributeError: 'list' object has no attribute 'lenght'", ".*attributeerror");
    row("OverflowError: math range error", "");
    row("bir sorum var", "(bir )?(sorum");
    // A question on the chat-bot itself, and an adult's tiredness and doubt,
    // inside a longer sentence.
    row("Merak ediyorum, sen gerçekten bir robot musun?", ".*\\b(robot ?mu ?s[uü]n");
    row("mesaiden çok yorgun geldim bu akşam", ".*\\b(acıktım|");
    row("elli yaşındayım, bu yaştan sonra öğrenebilir miyim", ".*\\b(herkes anlıyor|");
    // "anlamadım" at the end of a long question is not the answer to it:
    // where no lesson covers it, the learner is told so.
    row("dün akşam hocanın anlattığı kuantum tünellemesini hiç anlamadım", "");
    row("not nedir", "(and|or|not)");
    // "ödev" alone is a request to do the homework; a question about the
    // homework that no lesson answers is told so, not refused.
    row("ödev", "(ödev|ödevim");
    row("ödevin son günü ne zamandı", "");
    row("ben de iyiyim", "(iyiyim|");
    // Everyday chat: no dialogue, the responder answers.
    row("bunu anlamadım", "([^ ]+ ){1,3}anlamadım");
    row("anlamadım", "(anlamadım|");
    row("hiçbir şey anlamadım", "([^ ]+ ){1,3}anlamadım");
    row("seni seviyorum", "(.+) seviyorum");
    row("ne", "");
    row("bu ne", "");
    row("onu", "");
    row("örnek verir misin", "(bir )?(örnek");
    row("örnek gösterir misin", "(bir )?(örnek");
    row("teşekkür ederim", "(teşekkürler|");
    row("çok teşekkürler", "çok (teşekkürler");
    row("sağ ol", "(teşekkürler|");
    row("günaydın", "(merhaba|merhabalar");
    row("hoşça kal", "(görüşürüz|");
    row("güle güle", "(güle güle|");
    row("aferin", "(aferin|");
    row("harika", "(aferin|");
    row("süpersin", "(sen )?(çok )?(akıllısın");
    row("of", "(of+|");
    row("yapamıyorum", "(of+|");
    row("çok zor", "(of+|");
    row("bıktım artık", ".*\\b(hiç ?bir? ?şey");
    row("sıkıldım", "(kötüyüm|");
    // The bot itself, the homework done for the learner, Python misspelt.
    row("sen chatgpt misin", ".*\\b(robot ?mu ?s[uü]n");
    row("sen robotmusun", ".*\\b(robot ?mu ?s[uü]n");
    row("Siz bir yapay zekâ mısınız", ".*\\b(robot ?mu ?s[uü]n");
    row("Sen gerçek bir öğretmen misin yoksa program mı", ".*\\b(robot ?mu ?s[uü]n");
    row("benim yerime odevi yapsana", ".*\\b(cevabı");
    row("pyton ne", "(python|pyton");
    // Bored, and asking for a joke: the joke.
    row("sıkıldım bi espri yap", ".*\\b(şaka|fıkra|espri)");
    row("çok sıkıldım bi şaka yapsana", ".*\\b(şaka|fıkra|espri)");
    row("naber", "(nasılsın|");
    // The same typed without Turkish letters.
    row("tesekkurler", "(teşekkürler|");
    row("gorusuruz", "(görüşürüz|");
    row("nasilsin", "(nasılsın|");
    row("gunaydin", "(merhaba|merhabalar");
    row("hosca kal", "(görüşürüz|");
    row("nasıl gidiyor", "(nasılsın|");
}

// A greeting before a question on something no lesson covers: the learner
// is told that there is no lesson on it, not only greeted back.
void TstChatbotDatabase::greetingBeforeAQuestion()
{
    for (const char *sentence : {"İyi günler, roket yakıtını nasıl üretirim acaba", "selam kuantum tünellemesi nedir"}) {
        MessagePtr got;
        captureStdout([&] { got = LoadMessage(u(sentence)); });
        QVERIFY2(got, sentence);
        QVERIFY2(got->otherMessage.startsWith(u("Bu konuda henüz bir dersim yok")), qPrintable(got->otherMessage));
    }
    // A greeting alone, or with a few words of chat, stays chat.
    for (const char *sentence : {"merhaba", "selam naber", "merhaba nasılsın"}) {
        MessagePtr got;
        captureStdout([&] { got = LoadMessage(u(sentence)); });
        QVERIFY2(!got, sentence);
    }
}

void TstChatbotDatabase::chatSentences()
{
    QFETCH(QString, sentence);
    QFETCH(QString, question);
    MessagePtr got;
    // Nothing but the empty lines that language codes inside words bring.
    QCOMPARE(captureStdout([&] { got = LoadMessage(sentence); }).replace('\n', ""), QByteArray());

    // No question at all: no lesson either, but the honest word that there
    // is none, with the topic list as its option.
    if (question.isEmpty()) {
        QVERIFY(got);
        QVERIFY2(got->otherMessage.startsWith(u("Bu konuda henüz bir dersim yok")), qPrintable(got->otherMessage));
        QCOMPARE(got->userOptions, QStringList{u("konu listesi")});
        QVERIFY(followLink(got, 0));
        QVERIFY(followLink(got, 0)->otherMessage.startsWith(u("Şu konularda")));
        QCOMPARE(chatbot_engine::ChatbotEngine(sentence).robotBalloonMessage(), chatbot_engine::generalAnswer);
        return;
    }
    QVERIFY2(!got, qPrintable(got ? got->otherMessage : QString()));
    const auto pair = std::find_if(chatbot_engine::pairs.begin(), chatbot_engine::pairs.end(),
                                   [&](const auto &p) { return p.first.startsWith(question); });
    QVERIFY2(pair != chatbot_engine::pairs.end(), qPrintable(question));
    const QString answer = chatbot_engine::ChatbotEngine(sentence).robotBalloonMessage();
    bool fits = false;
    for (QString a : pair->second) {
        // A placeholder stands for any text; emoticons of answers reached
        // through an emoji name are shown as emoji.
        QStringList pieces = replace_emoji::replaceToEmoji(a).split(QRegularExpression(QStringLiteral("%\\d")));
        for (QString &piece : pieces)
            piece = QRegularExpression::escape(piece);
        const QString re = pieces.join(QStringLiteral(".*"));
        fits = fits || QRegularExpression(QRegularExpression::anchoredPattern(re)).match(answer).hasMatch();
    }
    QVERIFY2(fits, qPrintable(answer));
}

QTEST_GUILESS_MAIN(TstChatbotDatabase)
#include "tst_chatbot_database.moc"
