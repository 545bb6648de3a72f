// Emoticons turned into emoji, emoticon-only messages and emoji names.
#include "Components/ChatBotView/replace_emoji.h"

#include "chatbot_testutil.h"

#include <QtTest>

using namespace replace_emoji;
using chatbottest::captureStdout;
using chatbottest::u;

// One code point is passed with an explicit length of 1, since there is no terminating zero.
// Values above U+FFFF, such as 0x1F604, become two QChars in the result.
static QString cp(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

// Qt Test pairs slots by name: a slot ending in _data fills the rows, and the slot without the
// suffix then runs once for each row.
class TstChatbotEmoji : public QObject {
    Q_OBJECT
private slots:
    void tables();
    void replace_data();
    void replace();
    void languageCodes();
    void emojiText_data();
    void emojiText();
    void allEmojis_data();
    void allEmojis();
};

// Pins table sizes and positions, because replacement depends on the order of entries: ":)" at
// index 19 comes before ">:)" at index 137, so the shorter one is replaced first.
void TstChatbotEmoji::tables()
{
    QCOMPARE(static_cast<int>(translation_emoticons().size()), 146);
    QCOMPARE(static_cast<int>(onlyIcon().size()), 82);
    QCOMPARE(static_cast<int>(translation_total().size()), 152);
    const auto &t = translation_emoticons();
    QCOMPARE(t.front().emoticon, u("o/"));
    QCOMPARE(t[19].emoticon, u(":)")); // entry 20
    QCOMPARE(t[137].emoticon, u(">:)")); // entry 138
    QCOMPARE(t[131].emoticon, u("ಠ_ಠ"));
    QCOMPARE(t[132].emoticon, u("*\\0/*"));
    QCOMPARE(t.back().emoticon, u(">_>^"));
    QCOMPARE(t.back().name, u("face_with_steam_from_nose"));
    QStringList codes;
    // The language codes occupy the first six places of the total table; 6 + 146 emoticons gives
    // its 152 entries.
    for (int i = 0; i < 6; ++i) {
        QVERIFY(translation_total()[static_cast<size_t>(i)].isLanguage);
        codes << translation_total()[static_cast<size_t>(i)].key;
    }
    QCOMPARE(codes, (QStringList{"en", "es", "pt", "it", "fr", "de"}));
    // An emoji that both tables hold has one name.
    for (const auto &e : t)
        for (const auto &i : onlyIcon())
            if (e.emoji == i.emoji)
                QCOMPARE(e.name, i.name);
}

void TstChatbotEmoji::replace_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("smile") << u("Merhaba :)") << u("Merhaba ") + cp(0x1F604);
    // ":)" is replaced first and leaves ">" behind, so the longer emoticon no longer matches.
    QTest::newRow(">:) loses to :)") << u(">:)") << u(">") + cp(0x1F604);
    QTest::newRow("O:-)") << u("O:-)") << u("O") + cp(0x1F604);
    QTest::newRow("|;-)") << u("|;-)") << u("|") + cp(0x1F609);
    QTest::newRow("\\o/") << u("\\o/") << u("\\") + cp(0x1F44B);
    QTest::newRow("o/\\o") << u("o/\\o") << cp(0x1F44B) + u("\\o");
    QTest::newRow("broken heart") << u("</3") << cp(0x1F494);
    QTest::newRow("heart") << u("<3") << cp(0x1F497);
    // The longer form has to be tried before ":-)", which would otherwise leave a bracket over.
    // With three brackets, one stays.
    QTest::newRow(":-))") << u(":-))") << cp(0x1F603);
    QTest::newRow(":-)))") << u(":-)))") << cp(0x1F603) + u(")");
    // Matching ignores word boundaries: "d:" is replaced inside a word, just as ":3" is inside the
    // slice below.
    QTest::newRow("kod:") << u("kod:") << u("ko") + cp(0x1F61C);
    QTest::newRow("x=3") << u("x=3") << u("x") + cp(0x1F601);
    QTest::newRow("slice") << u("liste[1:3]") << u("liste[1") + cp(0x1F604) + u("]");
    QTest::newRow("a:/b") << u("a:/b") << u("a") + cp(0x1F621) + u("b");
    QTest::newRow("case matters") << u("XD xd") << cp(0x1F601) + u(" xd");
    QTest::newRow(":] alone") << u(":]") << u(":]");
    // The comma belongs to the emoticon and disappears with it, while ":]" without it stays as
    // typed.
    QTest::newRow(":],") << u(":],") << cp(0x1F604);
    QTest::newRow("every occurrence") << u(":) ve :)") << cp(0x1F604) + u(" ve ") + cp(0x1F604);
    QTest::newRow("nothing") << u("düz metin") << u("düz metin");
    QTest::newRow("empty") << QString() << QString();
}

void TstChatbotEmoji::replace()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(replaceToEmoji(in), out);
}

void TstChatbotEmoji::languageCodes()
{
    QString got;
    QCOMPARE(captureStdout([&] { got = replaceToEmoji(u("ben")); }), QByteArray("\n"));
    QCOMPARE(got, u("ben"));
    // One line per code that occurs, however often it occurs.
    QCOMPARE(captureStdout([&] { got = replaceToEmoji(u("benden en")); }), QByteArray("\n\n"));
    QCOMPARE(got, u("benden en"));
    // Starts as true so that the false checked below must come from the call.
    bool all = true;
    QCOMPARE(captureStdout([&] { all = areAllEmojis(u("en")); }), QByteArray("\n"));
    QVERIFY(!all);
    QCOMPARE(captureStdout([&] { replaceToEmoji(u(":)")); }), QByteArray());
}

void TstChatbotEmoji::emojiText_data()
{
    QTest::addColumn<QString>("in");
    // A null name means no result is expected; replace-style partial matches don't count here, as
    // the whole input must match one entry.
    QTest::addColumn<QString>("name"); // null for none
    QTest::newRow("blank inside") << u(": )") << u("grinning_face_with_smiling_eyes");
    QTest::newRow("exact, no order effect") << u(">:)") << u("smiling_face_with_horns");
    QTest::newRow("face emoji") << cp(0x1F600) << u("grinning_face");
    QTest::newRow("o/") << u(" o/ ") << u("waving_hand");
    QTest::newRow("hand emoji is no face") << cp(0x1F44B) << QString();
    // Without its blanks this is ":):)", which matches no entry. A tab, unlike a blank, is not
    // removed.
    QTest::newRow("two emoticons") << u(":) :)") << QString();
    QTest::newRow("language code") << u("en") << QString();
    QTest::newRow("empty") << u("") << QString();
    QTest::newRow("tab stays") << u(":)\t") << QString();
}

void TstChatbotEmoji::emojiText()
{
    QFETCH(QString, in);
    QFETCH(QString, name);
    const auto got = getEmojiText(in);
    // The fallback text lets a missing result fail as a readable mismatch.
    if (name.isNull())
        QVERIFY(!got.has_value());
    else
        QCOMPARE(got.value_or(u("<none>")), name);
}

void TstChatbotEmoji::allEmojis_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<bool>("all");
    QTest::newRow("two") << u(":) ;)") << true;
    QTest::newRow("xD XD") << u("xD XD") << true;
    // Nothing is left over after replacement, so empty and blank input count as all emoji.
    QTest::newRow("empty") << u("") << true;
    QTest::newRow("blanks") << u("   ") << true;
    // Only typed emoticons count; emoji characters already in the input give false.
    QTest::newRow("emoji characters") << cp(0x1F600) + cp(0x1F600) << false;
    QTest::newRow(">:) leaves >") << u(">:)") << false;
    QTest::newRow("words") << u(":) merhaba") << false;
}

void TstChatbotEmoji::allEmojis()
{
    QFETCH(QString, in);
    QFETCH(bool, all);
    QCOMPARE(areAllEmojis(in), all);
}

QTEST_APPLESS_MAIN(TstChatbotEmoji)
#include "tst_chatbot_emoji.moc"
