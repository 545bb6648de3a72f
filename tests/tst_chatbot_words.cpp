// Turkish casing, the keyword list, the transliteration, the word splitter and
// the word normalisation of the chat-bot.
#include "Components/ChatBotView/Messages.h"
#include "Components/ChatBotView/kwList.h"
#include "Components/ChatBotView/langaware.h"

#include <QtTest>

using namespace Messages;
using langaware::TurkishStr;

// Goes through UTF-8 so that Turkish letters in the literals do not depend on the platform's 8-bit
// encoding. An empty literal gives an empty string, which QCOMPARE treats as equal to the null
// QString() used in some rows.
static QString u(const char *s)
{
    return QString::fromUtf8(s);
}

// Qt Test runs the private slots in the order declared and calls a test once per row of the slot
// with the same name plus _data. There is no set-up slot and no member, so no test relies on what
// another one left behind.
class TstChatbotWords : public QObject {
    Q_OBJECT
private slots:
    void turkishLower_data();
    void turkishLower();
    void turkishUpper_data();
    void turkishUpper();
    void turkishStrKeepsItsType();
    void keywords();
    void toLower();
    void unitoascii_data();
    void unitoascii();
    void tokens_data();
    void tokens();
    void stopWords();
    void convertToLowercase_data();
    void convertToLowercase();
    void sentenceLowercase();
    void stems();
};

void TstChatbotWords::turkishLower_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    // İ has to become one plain i. The default mapping gives i followed by U+0307, two code units,
    // and such a word would no longer equal "istanbul" typed in small letters.
    QTest::newRow("dotted capital") << u("İSTANBUL") << u("istanbul");
    QTest::newRow("dotless capital") << u("ISPARTA") << u("ısparta");
    QTest::newRow("both") << u("IŞIK") << u("ışık");
    QTest::newRow("four letters") << u("Iİiı") << u("ıiiı");
    QTest::newRow("other Turkish letters") << u("ÇĞÖŞÜ") << u("çğöşü");
    QTest::newRow("keyword by Turkish rule") << u("PRINT") << u("prınt");
    // The lower case of Σ depends on its place: at the end of a word it is ς, not σ, so a
    // letter-by-letter table is not enough.
    QTest::newRow("final sigma") << u("ΟΔΟΣ") << u("οδος");
    QTest::newRow("empty") << QString() << QString();
}

void TstChatbotWords::turkishLower()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    const QString got = TurkishStr(in).lower();
    QCOMPARE(got, out);
    QVERIFY(!got.contains(QChar(0x0307))); // never a combining dot
}

void TstChatbotWords::turkishUpper_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("i") << u("istanbul") << u("İSTANBUL");
    QTest::newRow("ı") << u("ılık") << u("ILIK");
    QTest::newRow("ifade") << u("ifade") << u("İFADE");
    QTest::newRow("four letters") << u("Iİiı") << u("IİİI");
    QTest::newRow("others") << u("çğöşü") << u("ÇĞÖŞÜ");
    // Raising case can lengthen a string: ß becomes SS, so six letters turn into seven and the
    // result cannot be written over the input position by position.
    QTest::newRow("sharp s grows") << u("straße") << u("STRASSE");
}

void TstChatbotWords::turkishUpper()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(QString(TurkishStr(in).upper()), out);
}

void TstChatbotWords::turkishStrKeepsItsType()
{
    // lower() gives a TurkishStr again, so raising it keeps the Turkish rules.
    const TurkishStr low = TurkishStr(u("ı")).upper().lower();
    QCOMPARE(QString(low), u("ı"));
    QCOMPARE(QString(TurkishStr(u("i")).upper().lower()), u("i"));
    QCOMPARE(TurkishStr::lang, u("tr"));
    QVERIFY(langaware::LanguageAwareStr::lang.isNull());
    // The table is keyed by the small letter and holds its capital, i to İ and ı to I, so lowering
    // has to look it up by value.
    QCOMPARE(TurkishStr::_case_lookup_lower().value(QChar('i')), QChar(0x0130));
    QCOMPARE(TurkishStr::_case_lookup_lower().value(QChar(0x0131)), QChar('I'));
    // The plain mapping is what the Turkish one corrects.
    QCOMPARE(langaware::defaultLower(u("İ")), u("i\u0307"));
}

// The lookup is case-sensitive and takes whole words: "Print" and "printer" both fail. "for" is
// not in the list, but it has no i, so Turkish lowering already gives the right word.
void TstChatbotWords::keywords()
{
    QCOMPARE(kwList::kwlist.size(), 9);
    for (const char *w : {"print", "pip", "elif", "continue", "integer"})
        QVERIFY2(kwList::iskeyword(u(w)), w);
    for (const char *w : {"Print", "PRINT", "for", "", "printer"})
        QVERIFY2(!kwList::iskeyword(u(w)), w);
}

void TstChatbotWords::toLower()
{
    QCOMPARE(to_lower(u("IŞIK")), u("ışık"));
    QCOMPARE(to_lower(u("İZMİR")), u("izmir"));
    QCOMPARE(to_lower(u("Python")), u("python"));
}

void TstChatbotWords::unitoascii_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("Turkish letters pass") << u("merhaba dünya") << u("merhaba dünya");
    // An accented letter outside the Turkish set is removed, not replaced by its base letter: ï
    // and é vanish, leaving "nave caf".
    QTest::newRow("accents dropped") << u("naïve café") << u("nave caf");
    QTest::newRow("circumflex dropped") << u("kâğıt") << u("kğıt");
    QTest::newRow("signs pass") << u("fiyat 5€, %3 ‰3, 10₺") << u("fiyat 5€, %3 ‰3, 10₺");
    // The blanks on both sides of the emoji stay, so two of them meet in the result.
    QTest::newRow("emoji dropped") << u("iyi \U0001F600 gün") << u("iyi  gün");
    QTest::newRow("typographic apostrophe") << u("python’da") << u("pythonda");
    QTest::newRow("plain apostrophe") << u("python'da") << u("python'da");
    // A character above U+FFFF is a surrogate pair in a QString; both halves must go, or a stray
    // half would remain between a and b.
    QTest::newRow("plane 15 dropped") << u("a\U000F0000b") << u("ab");
    QTest::newRow("capitals") << u("ÇĞİÖŞÜ") << u("ÇĞİÖŞÜ");
    QTest::newRow("empty") << QString() << QString();
}

void TstChatbotWords::unitoascii()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(Messages::unitoascii(in), out);
    // _decode must agree with unitoascii on every row, so a change to one has to keep the other in
    // step.
    QCOMPARE(_decode(in), out);
}

void TstChatbotWords::tokens_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<QStringList>("tokens");
    QTest::newRow("empty") << QString() << true << QStringList();
    QTest::newRow("blanks and line ends") << u("  \n \n  ") << true << QStringList();
    QTest::newRow("punctuation") << u("Merhaba, nasılsın?") << true
                                 << QStringList{u("Merhaba"), u("nasılsın")};
    QTest::newRow("numbers") << u("x2 = 3.5") << true << QStringList{u("x2"), u("3"), u("5")};
    // Without numbers a digit acts as a separator: x2 is cut to x, and 3.5 leaves nothing.
    QTest::newRow("no numbers") << u("x2 = 3.5") << false << QStringList{u("x")};
    QTest::newRow("suffix after digit") << u("kod2'de") << true << QStringList{u("kod2'de")};
    // The digit is cut out before the apostrophe, so there is no word left for the suffix to hang
    // on and "de" becomes a token of its own.
    QTest::newRow("suffix, no numbers") << u("kod2'de") << false << QStringList{u("kod"), u("de")};
    QTest::newRow("Turkish suffixes") << u("İstanbul'u Muğla'dır") << true
                                      << QStringList{u("İstanbul'u"), u("Muğla'dır")};
    // ü is not among the letters a suffix may hold, so the suffix stops after y and ü starts a new
    // token.
    QTest::newRow("ü ends a suffix") << u("Türkiye'yü") << true << QStringList{u("Türkiye'y"), u("ü")};
    QTest::newRow("capital dotted I in suffix") << u("ANKARA'DİR") << true << QStringList{u("ANKARA'DİR")};
    QTest::newRow("one suffix") << u("a'b'c") << true << QStringList{u("a'b"), u("c")};
    QTest::newRow("lone apostrophe") << u("x' y") << true << QStringList{u("x"), u("y")};
    QTest::newRow("hyphen inside") << u("e-posta") << true << QStringList{u("e"), u("posta")};
    // A hyphen right at the line end marks a divided word, and the two halves are joined. With a
    // blank before the hyphen, as in "abc -", the words stay apart.
    QTest::newRow("hyphen at line end") << u("bilgi-\nsayar dersi") << true
                                        << QStringList{u("bilgisayar"), u("dersi")};
    QTest::newRow("hyphen on last line") << u("bilgi-") << true << QStringList{u("bilgi")};
    QTest::newRow("blank before hyphen") << u("abc -\ndef ghi") << true
                                         << QStringList{u("abc"), u("def"), u("ghi")};
    QTest::newRow("blank lines between") << u("bilgi-\n\n   \nsayar") << true << QStringList{u("bilgisayar")};
    // ₺ and € pass unitoascii, yet here they end a token and are left out of the result.
    QTest::newRow("signs separate") << u("100₺ ve 5€") << true << QStringList{u("100"), u("ve"), u("5")};
    QTest::newRow("doubled apostrophes") << u("rock''n''roll") << true
                                         << QStringList{u("rock"), u("n"), u("roll")};
    // Characters are dropped before the text is split, so â leaves no gap: the result is "kr", not
    // "k" and "r".
    QTest::newRow("dropped char joins") << u("kâr") << true << QStringList{u("kr")};
    QTest::newRow("typographic apostrophe") << u("Python’da döngü") << true
                                            << QStringList{u("Pythonda"), u("döngü")};
}

void TstChatbotWords::tokens()
{
    QFETCH(QString, text);
    QFETCH(bool, numbers);
    QFETCH(QStringList, tokens);
    QCOMPARE(word_token(text, numbers), tokens);
}

void TstChatbotWords::stopWords()
{
    // The word from the text is lowered by Turkish rules before it is looked up, but the stop list
    // is used as given. Stop words must therefore be passed in small letters; "İki" in the list
    // matches nothing.
    QCOMPARE(word_token(u("İki elma"), true, QStringList{u("iki")}), QStringList{u("elma")});
    QCOMPARE(word_token(u("İki elma"), true, QStringList{u("İki")}),
             (QStringList{u("İki"), u("elma")}));
    QCOMPARE(word_token(u("IRMAK"), true, QStringList{u("ırmak")}), QStringList());
    // cleanStopWords removes nothing in spite of its name.
    QCOMPARE(cleanStopWords(u("ve bir de")), (QStringList{u("ve"), u("bir"), u("de")}));
}

void TstChatbotWords::convertToLowercase_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("keyword in capitals") << u("PRINT") << u("print");
    QTest::newRow("keyword capitalised") << u("If") << u("if");
    QTest::newRow("WHILE") << u("WHILE") << u("while");
    // The keyword test covers the whole word, so PRINTER falls back to the Turkish rule and gets
    // ı.
    QTest::newRow("not a keyword") << u("PRINTER") << u("prınter");
    QTest::newRow("dotted capital keyword") << u("İF") << u("if");
    QTest::newRow("Turkish word") << u("DÖNGÜLERİ") << u("döngüleri");
    QTest::newRow("option text") << u("Örnek Göster | Iptal") << u("örnek göster | ıptal");
    QTest::newRow("empty") << u("") << u("");
}

void TstChatbotWords::convertToLowercase()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(Messages::convertToLowercase(in), out);
}

void TstChatbotWords::sentenceLowercase()
{
    // Blanks and punctuation are carried over unchanged, including the doubled blank; the words
    // alone change.
    QCOMPARE(convertSentenceToLowercase(u("Merhaba  DÜNYA!")), u("merhaba  dünya!"));
    QCOMPARE(convertSentenceToLowercase(u(" PRINT İLE ")), u(" print ile "));
    // Each word is lowered and stemmed in place, so the two blanks between them survive.
    QCOMPARE(sentencePreprocessing(u("Listeler  DEĞİŞKENLER")), u("liste  değişken"));
}

// Stemming twice is not the same as stemming once: "Listeler" gives "liste", while "liste" itself
// gives "lis". Text that is already stemmed must not be passed through again.
void TstChatbotWords::stems()
{
    QCOMPARE(wordPreprocessing(QString()), QStringList());
    QCOMPARE(wordPreprocessing(u("bir iki üç dört beş")).size(), 5);
    // The stems the dialogue keywords are written for.
    QCOMPARE(wordPreprocessing(u("Listeler DEĞİŞKENLER liste")),
             (QStringList{u("liste"), u("değişken"), u("lis")}));
    // Repeated words stay.
    QCOMPARE(wordPreprocessing(u("döngü döngü")), (QStringList{u("döngü"), u("döngü")}));
    QCOMPARE(turkishStem(u("fonksiyonlar")), u("fonksiyon"));
}

// This main creates no application object, so the functions tested here must work without a
// QCoreApplication.
QTEST_APPLESS_MAIN(TstChatbotWords)
#include "tst_chatbot_words.moc"
