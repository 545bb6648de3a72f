// The example questions of the dialogue database: how a sentence is compared
// with them (the letters of its words, endings and missing Turkish letters
// alike), how the comparison and the keywords decide together, that the
// shipped database gives every lesson its examples, and that the program's
// start does not pay for them.
#include "Components/ChatBotView/Messages.h"
#include "Components/ChatBotView/Messages_examples.h"
#include "Components/ChatBotView/Messages_index.h"
#include "Components/ChatBotView/chatbot_db.h"
#include "Components/ChatBotView/chatbot_engine.h"
#include "chatbot_testutil.h"
#include "tempprogramdir.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace Messages;
using chatbottest::captureStdout;
using chatbottest::u;

namespace {

// A few lessons' examples, each topic with two or three, as a learner with
// Turkish letters would type them.
std::vector<ExampleIndex::Row> smallExamples()
{
    return {
        {300, QString(), u("dosyamı nasıl kaydederim")},
        {300, QString(), u("kaydetmeden kapatırsam kodum gider mi")},
        {300, QString(), u("yazdığım programı bilgisayara kaydetmek istiyorum")},
        {16, QString(), u("for döngüsü ile listedeki her elemanı yazdırmak")},
        {16, QString(), u("for döngüsü nasıl çalışır")},
        {101, QString(), u("bir kelimeyi tersten yazdırmak")},
        {101, QString(), u("listeyi ters çevirmek istiyorum")},
        {101, QString(), u("metni tersine çevirme")},
        {0, u("duygu"), u("çok sıkıldım artık hiçbir şey çalışmıyor")},
        {0, u("duygu"), u("yoruldum bugün kafam almıyor")},
        {0, u("sohbet"), u("hangi takımı tutuyorsun")},
        {0, u("sohbet"), u("bugün okulda çok güzel bir gün geçirdik")},
    };
}

QString nameOf(const ExampleIndex &index, int topic)
{
    const ExampleTopic &t = index.topic(topic);
    return t.kind.isEmpty() ? QString::number(t.dialogId) : t.kind;
}

} // namespace

class TstChatbotExamples : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void words_data();
    void words();
    void closest_data();
    void closest();
    void nothingShared();
    void generalWordsWeighLess();
    void shippedExamples();
    void startLeavesExamplesUnbuilt();
    void sentences_data();
    void sentences();
    void pastedProgramIsLeftToKeywords();

private:
    std::unique_ptr<TempProgramDir> m_dir;
    QHash<QString, qlonglong> m_topicIds;
    QHash<qlonglong, QString> m_openings;
    QString m_noLesson, m_chatReply, m_feelingReply;
};

void TstChatbotExamples::initTestCase()
{
    m_dir = std::make_unique<TempProgramDir>(QStringList{u("Config"), u("Data")}, false);
    QString error;
    m_topicIds = chatbottest::topicIds(TempProgramDir::sourceDir() + u("/tests/chatbot_sentences/topics.tsv"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    chatbot_db::Connection conn;
    QSqlQuery q = conn.exec(u("SELECT Id, Dialog FROM Dialogs"));
    while (q.next())
        m_openings.insert(q.value(0).toLongLong(), BuildMessageTree(q.value(1).toString())->otherMessage);
    QSqlQuery s = conn.exec(u("SELECT MessageName, MessageValue FROM StaticMessages"));
    while (s.next()) {
        const QString name = s.value(0).toString();
        if (name == u("noLessonMessage"))
            m_noLesson = s.value(1).toString();
        else if (name == u("chatReplyMessage"))
            m_chatReply = s.value(1).toString();
        else if (name == u("feelingReplyMessage"))
            m_feelingReply = s.value(1).toString();
    }
    QVERIFY(!m_noLesson.isEmpty() && !m_chatReply.isEmpty() && !m_feelingReply.isEmpty());
    chatbottest::clearLoadedTables();
    captureStdout([] {
        LoadDialogButtons();
        chatbot_engine::LoadChatbotPairs_Reflection();
    });
}

void TstChatbotExamples::cleanupTestCase()
{
    chatbottest::clearLoadedTables();
    m_dir.reset();
}

void TstChatbotExamples::words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("Turkish letters folded, both capitals of i")
        << u("DÖNGÜ İçinde Işık çalışıyor") << QStringList{u("dongu"), u("icinde"), u("isik"), u("calisiyor")};
    QTest::newRow("signs split words, a suffix after an apostrophe is none")
        << u("print('x') ile Python'da 10’a") << QStringList{u("print"), u("x"), u("ile"), u("python"), u("10")};
    QTest::newRow("digits kept") << u("range(1, 10)") << QStringList{u("range"), u("1"), u("10")};
    QTest::newRow("signs that name a lesson are words")
        << u("x == 5, 7 % 2, a//b #not") << QStringList{u("x"), u("=="), u("5"), u("7"), u("%"), u("2"), u("a"), u("//"), u("b"), u("#"), u("not")};
    QTest::newRow("empty") << QString() << QStringList();
}

void TstChatbotExamples::words()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(exampleWords(text, {}), words);
    // The function words are left out, in their folded form.
    QCOMPARE(exampleWords(u("bu ne işe yarar"), {u("bu"), u("ne"), u("ise")}), QStringList{u("yarar")});
}

void TstChatbotExamples::closest_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("topic");
    QTest::newRow("without Turkish letters") << u("dosyami nasil kaydederim") << u("300");
    QTest::newRow("chat spelling of the ending") << u("kodu kaydedemiyom napcam") << u("300");
    QTest::newRow("another form of the word") << u("stringi tersine cevirmek") << u("101");
    QTest::newRow("a small typo") << u("for donguss nasil calisir") << u("16");
    QTest::newRow("a feeling") << u("of sıkıldım ya çalışmıyor hiçbişey") << u("duygu");
    QTest::newRow("chat") << u("sen hangi takimi tutuyon") << u("sohbet");
}

void TstChatbotExamples::closest()
{
    QFETCH(QString, sentence);
    QFETCH(QString, topic);
    const ExampleIndex index(smallExamples(), {});
    const auto ranked = index.rank(sentence);
    QVERIFY(!ranked.empty());
    QCOMPARE(nameOf(index, ranked.front().topic), topic);
    QVERIFY(ranked.front().similarity > 0 && ranked.front().similarity <= 1.0 + 1e-9);
    for (size_t i = 1; i < ranked.size(); ++i)
        QVERIFY(ranked[i - 1].similarity >= ranked[i].similarity);
}

void TstChatbotExamples::nothingShared()
{
    const ExampleIndex index(smallExamples(), {});
    QVERIFY(index.rank(u("zzz qqq")).empty());
    QVERIFY(index.rank(QString()).empty());
    QVERIFY(ExampleIndex().rank(u("dosyamı nasıl kaydederim")).empty());
    QCOMPARE(index.topicOfDialog(999), -1);
}

void TstChatbotExamples::generalWordsWeighLess()
{
    // "listeyi" is the only word the sentence shares with the for loop's
    // example and "ters" the only one with the reversing lesson; as a
    // general word, "listeyi" gives way.
    const std::vector<ExampleIndex::Row> rows = {
        {16, QString(), u("listeyi dolaşmak")},
        {101, QString(), u("ters yazmak")},
    };
    const ExampleIndex plain(rows, {});
    const ExampleIndex weighed(rows, {u("listeyi")});
    const QString sentence = u("listeyi ters");
    QCOMPARE(plain.rank(sentence).size(), size_t(2));
    QCOMPARE(nameOf(weighed, weighed.rank(sentence).front().topic), u("101"));
    QVERIFY(weighed.rank(sentence).front().similarity - weighed.rank(sentence).back().similarity >
            plain.rank(sentence).front().similarity - plain.rank(sentence).back().similarity);
}

void TstChatbotExamples::shippedExamples()
{
    chatbot_db::Connection conn;
    QHash<qlonglong, int> perDialog;
    QHash<QString, int> perKind;
    QSqlQuery q = conn.exec(u("SELECT DialogId, Kind, Example FROM DialogExamples"));
    while (q.next()) {
        QVERIFY2(!q.value(2).toString().trimmed().isEmpty(), "an empty example");
        if (q.value(0).isNull())
            ++perKind[q.value(1).toString()];
        else
            ++perDialog[q.value(0).toLongLong()];
    }
    // Every lesson of the sentence tables is reached by its examples, and
    // no example names a dialogue that is not there.
    for (auto it = m_topicIds.constBegin(); it != m_topicIds.constEnd(); ++it)
        QVERIFY2(perDialog.value(it.value()) >= 10, qPrintable(it.key()));
    for (auto it = perDialog.constBegin(); it != perDialog.constEnd(); ++it)
        QVERIFY2(m_openings.contains(it.key()), qPrintable(QString::number(it.key())));
    QVERIFY(perKind.value(u("sohbet")) >= 20);
    QVERIFY(perKind.value(u("duygu")) >= 20);
    QCOMPARE(perKind.size(), 2);
    // The table refuses an example that names both a dialogue and a kind,
    // or neither.
    QSqlQuery bad = conn.cursor();
    QVERIFY(!bad.exec(u("INSERT INTO DialogExamples (DialogId, Kind, Example) VALUES (1, 'sohbet', 'x')")));
    QVERIFY(!bad.exec(u("INSERT INTO DialogExamples (DialogId, Kind, Example) VALUES (NULL, '', 'x')")));
}

void TstChatbotExamples::startLeavesExamplesUnbuilt()
{
    // LoadDialogButtons (a start-up step) reads the keyword texts; the
    // examples wait for the first sentence.
    chatbot_db::Connection conn;
    QSqlQuery cur = conn.cursor();
    std::shared_ptr<const DialogIndex> index = dialogIndex(cur);
    QVERIFY(index->hasExamples);
    index->examples.reset();
    dialogButtons.clear();
    captureStdout([] { LoadDialogButtons(); });
    index = dialogIndex(cur);
    QVERIFY(!index->examples);
    captureStdout([] { LoadMessage(u("listeyi küçükten büyüğe dizmek istiyorum nasıl yaparım")); });
    QVERIFY(index->examples);
    QVERIFY(!index->examples->isEmpty());
}

void TstChatbotExamples::sentences_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("answer"); // a lesson name, "sohbet", "duygu" or "yok"
    QTest::addColumn<QString>("alone");  // what the keywords alone answer
    // The keywords find a lesson by one word; the sentence as a whole is
    // about another one.
    QTest::newRow("a tab is a new page, not printing under each other")
        << u("yeni sekme lazım") << u("yeni_sayfa") << u("alt_alta");
    QTest::newRow("taking back sent homework is about sending, not undo")
        << u("ödevi yanlış dosyayla gönderdim geri alabilir miyim") << u("ogretmene_gonder") << u("geri_alma");
    // "kaldırdı" is a keyword of the turtle's pen; the sentence is chat.
    QTest::newRow("chat with a keyword in it")
        << u("bugün hoca yine tahtaya kaldırdı kimse bilemedi lol") << u("sohbet") << u("turtle_kalem");
    // No keyword at all.
    QTest::newRow("chat without a keyword")
        << u("bugün hava çok güzel, dışarı çıkıp bisiklet sürdüm") << u("sohbet") << u("yok");
    // The keywords' lesson is not borne out by the sentence: no lesson is
    // better than the wrong one.
    QTest::newRow("a keyword of another subject: the screen")
        << u("ekran kartı sürücüsünü güncellemek istiyorum oyun kasıyor") << u("yok") << u("print");
    QTest::newRow("a keyword of another subject: a table")
        << u("veritabanına bağlanıp tablo oluşturmak sql ile") << u("yok") << u("ic_ice_dongu");
    // A few words that no keyword holds, clearly like one topic's examples.
    QTest::newRow("two words, a misspelt turtle") << u("kaplumbaa nasil ciziyo") << u("turtle") << u("yok");
    QTest::newRow("a few words of chat") << u("sen düşünebiliyor musun") << u("sohbet") << u("yok");
    // One word that no keyword and no pattern of the responder knows.
    QTest::newRow("one misspelt word") << u("kaplumbaa") << u("turtle") << u("yok");
    // A what-is question on the list lesson's name, inside a long sentence.
    QTest::newRow("a what-is question inside a long sentence")
        << u("Günaydın, dün öğrendiklerimi unutmuşum gibi, yaşlılık işte :) liste nasıl oluşturuluyordu tekrar "
             "hatırlatır mısınız")
        << u("liste") << u("liste");
    QTest::newRow("a number added to what input() read")
        << u("sayi = input(\"sayi gir\") sonra sayi + 5 yapinca hata verdi TypeError") << u("int_str_farki")
        << u("int_str_farki");
    QTest::newRow("very alike, a little ahead")
        << u("Bir kelimenin harflerini tersten yazdırmak için ne yazmalıyım?") << u("ters_cevirme") << u("yok");
    // A condition written with one "=", and a thing done a number of times,
    // name their lesson whatever the examples say.
    QTest::newRow("a condition with one =") << u("if x = 5: satırında hata veriyo neden") << u("karsilastirma")
                                            << u("karsilastirma");
    QTest::newRow("ten times over") << u("10 kere merhaba yazsin istiyom") << u("for") << u("for");
    QTest::newRow("text joined with a number") << u("print(\"merhaba\" + 5) neden hata veriyo") << u("typeerror")
                                               << u("typeerror");
    QTest::newRow("digits in quotes joined") << u("print(\"5\"+\"3\") neden 53 yaziyo") << u("int_str_farki")
                                             << u("int_str_farki");
    QTest::newRow("a number made text first") << u("print(\"Sonuç: \" + str(5)) doğru mu") << u("kod_kontrolu")
                                              << u("yok");
    QTest::newRow("the end of a range") << u("for i in range(1, 10): yazdım ama 10 ekrana yazdırılmıyor, neden?")
                                        << u("range") << u("range");
    QTest::newRow("digits side by side") << u("Kullanıcıdan iki sayı alıp topluyorum ama 5 ile 3'ü girince sonuç 53 çıkıyor")
                                         << u("int_str_farki") << u("int_str_farki");
    QTest::newRow("the % sign") << u("% işareti ne işe yarıyo") << u("aritmetik") << u("aritmetik");
    QTest::newRow("lines side by side, not numbers")
        << u("yazilar alt alta cikiyor yan yana olsun istiyorum") << u("step:<b>end</b>, satırın sonuna")
        << u("step:<b>end</b>, satırın sonuna");
    QTest::newRow("tried five times") << u("5 kez denedim olmadı") << u("yok") << u("kod_kontrolu");
    // Output that does not appear is about where it goes, though the
    // sentence names print; a print that gave an error is not.
    QTest::newRow("printed, nothing shows") << u("print(\"merhaba\") yazdım ama hiçbir şey çıkmadı")
                                            << u("cikti_yok") << u("cikti_yok");
    QTest::newRow("printed, something does not show") << u("print yazdim calistirdim ama ekranda bisey cikmadi")
                                                      << u("cikti_yok") << u("cikti_yok");
    QTest::newRow("a blank screen") << u("kodu çalıştırdım ekran boş kaldı") << u("cikti_yok") << u("cikti_yok");
    QTest::newRow("printed, an error shows") << u("print(\"merhaba\") yazdım ama kırmızı hata çıktı") << u("print")
                                             << u("print");
    QTest::newRow("a new tab, how") << u("iki dosyada çalışmak istiyorum, yeni sekme nasıl açılır")
                                    << u("yeni_sayfa") << u("yeni_sayfa");
    QTest::newRow("without signing in") << u("giriş yapmasam dosyalarım kaybolur mu") << u("oturumsuz")
                                        << u("oturumsuz");
    QTest::newRow("cannot sign in is no question on working without")
        << u("giriş yapamıyorum şifre yanlış diyor") << u("oturum") << u("oturum");
    QTest::newRow("what to ask") << u("merhaba ben yeni başladım, buradan ne sorabilirim sana") << u("selamlama")
                                 << u("selamlama");
    QTest::newRow("a long tail of decimals") << u("10/3 yazınca 3.3333333333333335 çıktı neden bu kadar uzun")
                                             << u("ondalik_sapma") << u("ondalik_sapma");
    QTest::newRow("the sum that gives it") << u("0.1 + 0.2 neden 0.3 çıkmıyor") << u("ondalik_sapma")
                                           << u("ondalik_sapma");
    // A what-is question opening a sentence names its lesson; the word
    // before "ne demek" that does not open it is no subject.
    QTest::newRow("what is, then a wish") << u("Liste nedir? Sınıfımdaki öğrencilerin isimlerini bir listede tutmak istiyorum.")
                                          << u("liste") << u("liste");
    QTest::newRow("a thing they spoke of") << u("Sözlük diye bir şey anlattılar, isimle telefonu eşleştirmek için")
                                           << u("sozluk") << u("sozluk");
    QTest::newRow("what red text means") << u("kırmızı yazı çıktı ne demek") << u("hata_mesajlari")
                                         << u("isaretler");
    QTest::newRow("a number written with e") << u("sonuç 1.23e-05 çıktı bu ne demek") << u("bilimsel_gosterim")
                                             << u("bilimsel_gosterim");
    // Python's own modules: misspelt, or to be installed, they are no
    // package for pip; a package that must be installed is.
    QTest::newRow("a module misspelt") << u("import turtel yaptım hata verdi") << u("hazir_moduller")
                                       << u("hazir_moduller");
    QTest::newRow("a module's capital") << u("ModuleNotFoundError: No module named 'Random'") << u("hazir_moduller")
                                        << u("hazir_moduller");
    QTest::newRow("Python's own module to install") << u("turtle nasıl kurulur") << u("hazir_moduller")
                                                    << u("hazir_moduller");
    QTest::newRow("a package not installed") << u("ModuleNotFoundError: No module named 'pygame'") << u("pip")
                                             << u("pip");
    QTest::newRow("a package to install") << u("pygame nasıl kurulur") << u("pip") << u("pip");
    // The cause is a step of a lesson.
    QTest::newRow("the colon asked in words") << u("if yazdım sonuna iki nokta koymadım hata verdi")
                                              << u("step:if, elif, else, for, while ve def satırları")
                                              << u("step:if, elif, else, for, while ve def satırları");
    QTest::newRow("the right guess rejected") << u("tahmin oyunu yaptım ama sayıyı doğru girsem de bilemedin diyor")
                                              << u("step:Doğru sayıyı yazdığın halde") << u("step:Doğru sayıyı yazdığın halde");
    QTest::newRow("both loops, how they differ") << u("while ile for arasındaki fark ne")
                                                 << u("step:Kaç kez döneceğini biliyorsan") << u("step:Kaç kez döneceğini biliyorsan");
    QTest::newRow("a new file, how") << u("yeni bir dosya nasıl açabilirim") << u("yeni_sayfa") << u("yeni_sayfa");
    QTest::newRow("the button of the corrected line") << u("altında düzelt yazan bir düğme var ne işe yarıyor")
                                                      << u("satir_duzeltme") << u("satir_duzeltme");
    QTest::newRow("a list given to a name") << u("meyveler = [\"elma\",\"armut\"] buna muz eklemek istiyom")
                                            << u("append") << u("append");
    QTest::newRow("how many spaces") << u("kaç boşluk bırakmam lazım tab tuşuna mı basayım") << u("girinti")
                                     << u("girinti");
    QTest::newRow("the repeat block") << u("scratchte tekrarla bloğu vardı pythonda onun yerine ne var")
                                      << u("donguler") << u("donguler");
    QTest::newRow("a while True that hangs") << u("while True yazdım bilgisayar dondu sanki")
                                             << u("step:Koşul hiç False olmazsa") << u("step:Koşul hiç False olmazsa");
    QTest::newRow("numbers from input added wrong")
        << u("input ile aldığım iki sayıyı toplayınca 10 yerine 55 çıkıyor") << u("int_str_farki") << u("int_str_farki");
    QTest::newRow("a module of Python's own without its function")
        << u("AttributeError: module 'turtle' has no attribute 'forward'") << u("step:Dosyana bir modülün adını verme")
        << u("step:Dosyana bir modülün adını verme");
    QTest::newRow("the hash sign in words") << u("kodun arasına kendime not yazmak istiyorum kare işaretiyle mi")
                                            << u("yorum") << u("yorum");
    // What the editor, the exam and Python hold for plain words and code.
    QTest::newRow("unsaved work lost") << u("dosyam kayboldu kaydetmemistim geri gelir mi")
                                       << u("step:Kaydedilmemiş bir sekmeyi kapatırken")
                                       << u("step:Kaydedilmemiş bir sekmeyi kapatırken");
    QTest::newRow("a new tab, in English") << u("yeni tab nasil aciliyo") << u("yeni_sayfa") << u("yeni_sayfa");
    QTest::newRow("a file on a USB stick") << u("kodumu usb ile okula götürmek istiyorum")
                                           << u("step:Bir programı evde ve okulda açmak için")
                                           << u("step:Bir programı evde ve okulda açmak için");
    QTest::newRow("the key that runs") << u("çalıştırmak için hangi tuşa basmalıyım") << u("calistirma")
                                       << u("calistirma");
    QTest::newRow("the exam's time left") << u("sınavda kalan süre nerede görünüyor")
                                          << u("step:Kalan süren ekranın köşesindeki") << u("step:Kalan süren ekranın köşesindeki");
    QTest::newRow("the chat panel in an exam") << u("sınavda seni kullanabilir miyim")
                                               << u("step:Sınavı, süresini ve hangi tarihler") << u("step:Sınavı, süresini ve hangi tarihler");
    QTest::newRow("a list and a dictionary") << u("liste ile sözlük arasındaki fark ne") << u("veri_yapisi_farki")
                                             << u("veri_yapisi_farki");
    QTest::newRow("a tuple and a list: the tuple's own lesson") << u("tuple ile liste farki") << u("demet")
                                                                << u("demet");
    QTest::newRow("the largest number") << u("listedeki en büyük sayıyı nasıl bulurum") << u("liste_en_buyuk")
                                        << u("liste_en_buyuk");
    QTest::newRow("even numbers") << u("1den 100e kadar çift sayıları yazdırmak") << u("tek_cift") << u("tek_cift");
    QTest::newRow("even or odd, by the % sign") << u("bir sayının tek mi çift mi olduğunu % ile nasıl anlarım")
                                                << u("tek_cift") << u("tek_cift");
    QTest::newRow("quotes forgotten") << u("tırnak işaretini unutunca ne olur") << u("step:En sık görülen hatalar")
                                      << u("step:En sık görülen hatalar");
    // A spreadsheet names the csv lesson though the words of files are
    // more; a chart is the charting lesson, not installing.
    QTest::newRow("a CSV file read") << u("csv dosyasını nasıl okurum") << u("csv_dosyasi") << u("csv_dosyasi");
    QTest::newRow("an Excel file") << u("excel dosyasını python ile açabilir miyim") << u("csv_dosyasi")
                                   << u("csv_dosyasi");
    QTest::newRow("a chart") << u("matplotlib ile grafik nasıl çizilir") << u("grafik") << u("grafik");
    QTest::newRow("a chart that does not show") << u("plt.plot yazdım ama grafik çıkmıyor") << u("grafik")
                                                << u("grafik");
    // How many pass a test is a counter under an if, not the largest or
    // one letter's count; the ones that pass kept or summed, a new list.
    QTest::newRow("how many over 100") << u("listede 100den büyük kaç sayı var onu bulmak istiyorum")
                                       << u("step:Bir koşula uyanları saymak için") << u("step:Bir koşula uyanları saymak için");
    QTest::newRow("how many passed") << u("notlar listesinde kaç kişi geçti nasıl bulurum")
                                     << u("step:Bir koşula uyanları saymak için") << u("step:Bir koşula uyanları saymak için");
    QTest::newRow("one letter counted, no test") << u("bir harf kaç kere geçiyor") << u("count") << u("count");
    QTest::newRow("the largest, not a count") << u("en büyük sayı kaç onu bulcam") << u("liste_en_buyuk")
                                              << u("liste_en_buyuk");
    QTest::newRow("the ones that pass, in a new list") << u("50den büyük notları yeni bir listeye almak istiyorum")
                                                       << u("kosullu_secme") << u("kosullu_secme");
    QTest::newRow("the ones that pass, summed") << u("sadece 100den büyükleri toplamak") << u("kosullu_secme")
                                                << u("kosullu_secme");
    // Plain causes of a learner's first weeks, each beside a sentence that
    // shares its words and is not it.
    QTest::newRow("pip typed into the program") << u("pip install numpy yazdım SyntaxError verdi") << u("pip")
                                                << u("pip");
    QTest::newRow("a quote left open") << u("print(\"merhaba) yazdım SyntaxError: unterminated string literal")
                                       << u("step:En sık görülen hatalar") << u("step:En sık görülen hatalar");
    QTest::newRow("a chart's package installed") << u("matplotlib nasıl kurulur") << u("paket_yoneticisi")
                                                 << u("paket_yoneticisi");
    QTest::newRow("a chart of a function") << u("y = x^2 fonksiyonunun grafiğini çizmek") << u("grafik") << u("grafik");
    QTest::newRow("Excel named for what it does") << u("listedeki sayıların ortalaması için Excel'deki ORTALAMA gibi bir şey var mı")
                                                  << u("toplam_ortalama") << u("toplam_ortalama");
    QTest::newRow("the help topics asked for a chart") << u("yardım konularında grafik örneği var mı")
                                                       << u("yardim_menusu") << u("yardim_menusu");
    QTest::newRow("the red line under code") << u("kodun altı kırmızı çizili neden") << u("isaretler")
                                             << u("isaretler");
    QTest::newRow("red writing below, not the line") << u("kodu çalıştırınca altta kırmızı yazılar çıkıyor")
                                                     << u("hata_listesi") << u("hata_mesajlari");
    QTest::newRow("the common divisor in words") << u("iki sayının ortak bölenlerinin en büyüğü nasıl bulunur")
                                                 << u("ebob_ekok") << u("ebob_ekok");
    QTest::newRow("a number from input doubled") << u("input ile aldığım sayıyı 2 ile çarpınca 55 çıkıyor")
                                                 << u("int_str_farki") << u("int_str_farki");
    QTest::newRow("a tab said to lose its code") << u("yeni sekme açınca eski kodum kayboluyor mu") << u("sekmeler")
                                                 << u("sekmeler");
    QTest::newRow("append beside +") << u("liste.append(5) ile liste + [5] aynı şey mi")
                                     << u("step:<b>append</b> verdiğini tek bir eleman") << u("step:<b>append</b> verdiğini tek bir eleman");
    QTest::newRow("a while True without break") << u("while True yazdım break koymazsam ne olur")
                                                << u("step:Koşul hiç False olmazsa") << u("step:Koşul hiç False olmazsa");
    QTest::newRow("the turtle's colour") << u("kaplumbağayı kırmızı yapmak istiyorum")
                                         << u("step:<b>t.color(\"red\")</b>") << u("step:<b>t.color(\"red\")</b>");
    QTest::newRow("the turtle window's colour") << u("arka planı mavi yapmak") << u("turtle_gorunum")
                                                << u("turtle_gorunum");
    QTest::newRow("the editor's colour") << u("ekranın arka planı çok beyaz gözümü yoruyor koyu yapabilir miyim")
                                         << u("tema") << u("tema");
    QTest::newRow("moving without drawing") << u("kaplumbağa çizgi çizmeden gitsin istiyorum") << u("turtle_kalem")
                                            << u("turtle_kalem");
    QTest::newRow("whole division") << u("print(5/2) 2.5 veriyor tam sayı bölmesi nasıl yapılır")
                                    << u("step:<b>//</b> bölümün tam kısmını") << u("step:<b>//</b> bölümün tam kısmını");
    QTest::newRow("capitals for every word") << u("her kelimenin ilk harfini büyük yapmak")
                                             << u("step:Yalnızca ilk harfi büyütmek") << u("step:Yalnızca ilk harfi büyütmek");
    QTest::newRow("results into a file") << u("programın sonuçlarını bir dosyaya yazdırıp saklamak istiyorum")
                                         << u("dosya_yazma") << u("dosya_yazma");
    QTest::newRow("the word that comes most") << u("paragrafta en çok geçen kelimeyi bulmak")
                                              << u("step:max() ile sözlüğün") << u("step:max() ile sözlüğün");
    QTest::newRow("words in reverse order") << u("cümledeki kelimelerin sırasını tersine çevirmek istiyorum") << u("ters_cevirme")
                                            << u("ters_cevirme");
    QTest::newRow("sorted in reverse, not reversed") << u("sort ile listeyi ters sirala") << u("sort") << u("sort");
    QTest::newRow("capitals not to matter") << u("büyük harfle yazınca yanlış diyor Ankara ankara")
                                            << u("step:Kullanıcı \"Evet\", \"EVET\"") << u("step:Kullanıcı \"Evet\", \"EVET\"");
    QTest::newRow("a word in a poem") << u("şiirde gül kelimesi geçiyor mu nasıl anlarım") << u("in_operatoru")
                                      << u("in_operatoru");
    QTest::newRow("a way, not a word in a text") << u("yazıları büyütmenin bir yolu var mı") << u("yazi_boyutu")
                                                 << u("yazi_boyutu");
    QTest::newRow("a program to be stopped") << u("kodum durmuyor sürekli aynı şeyi yazıyor nasıl durdururum")
                                             << u("durdurma") << u("durdurma");
    QTest::newRow("the bot about itself") << u("kendini biraz anlatır mısın") << u("selamlama") << u("selamlama");
    QTest::newRow("a guessing game, in other words") << u("rastgele bir sayı tutup tahmin etmeye çalıştığımız bir oyun")
                                                     << u("tahmin_oyunu") << u("tahmin_oyunu");
    QTest::newRow("a game of no kind named") << u("oyun yapmak istiyorum nasıl yapılıyor")
                                             << u("step:İlk oyunlar için") << u("step:İlk oyunlar için");
    QTest::newRow("a quiz") << u("bilgi yarışması nasıl yapılır") << u("bilgi_yarismasi") << u("bilgi_yarismasi");
    QTest::newRow("text joined with a score") << u("print(\"puan: \" + puan) yazınca hata veriyor neden") << u("typeerror")
                                              << u("typeerror");
    QTest::newRow("two decimals compared") << u("iki float sayıyı == ile karşılaştırmak doğru mu")
                                           << u("step:Sapma yüzünden") << u("step:Sapma yüzünden");
    QTest::newRow("files missing from the cloud") << u("buluttaki dosyalarım görünmüyor nerde bunlar") << u("bulut")
                                                  << u("bulut");
    QTest::newRow("the cloud beside signing in") << u("giriş yapmadan buluta kaydedebilir miyim") << u("oturumsuz")
                                                 << u("oturumsuz");
    QTest::newRow("the run key's shortcut") << u("çalıştırmanın kısayolu var mı her seferinde düğmeye basıyorum")
                                            << u("calistirma") << u("calistirma");
    QTest::newRow("a tab closed by its cross") << u("sekmenin çarpısına bastım kodum kayboldu mu")
                                               << u("step:Kaydetmeden kapatılan bir sekmedeki") << u("step:Kaydetmeden kapatılan bir sekmedeki");
    QTest::newRow("closing without saving") << u("kaydet'e basmadan kapatırsam ne olur")
                                            << u("step:Kaydedilmemiş bir sekmeyi kapatırken")
                                            << u("step:Kaydedilmemiş bir sekmeyi kapatırken");
    QTest::newRow("the colon after if, beside a semicolon") << u("noktalı virgül mü iki nokta mı, if'ten sonra hangisi")
                                                            << u("step:if, elif, else, for, while ve def satırları")
                                                            << u("step:if, elif, else, for, while ve def satırları");
    QTest::newRow("a list printed with a star") << u("print(*liste) ne demek yıldız ne işe yarıyor")
                                                << u("step:Listeyi print(liste) ile") << u("step:Listeyi print(liste) ile");
    QTest::newRow("two values given back") << u("bir fonksiyon iki değer return edebilir mi") << u("coklu_donus")
                                           << u("coklu_donus");
    QTest::newRow("one letter counted in a word") << u("kelimede kaç tane e harfi var nasıl bulurum") << u("count")
                                                  << u("count");
    QTest::newRow("capitals of Turkish letters") << u("istanbul kelimesini büyük harfe çevirince Türkçe İ çıkmıyor")
                                                 << u("upper") << u("upper");
    QTest::newRow("the turtle moved by keys") << u("kaplumbağayı ok tuşlarıyla yönetmek istiyorum")
                                              << u("step:Kaplumbağayı ok tuşlarıyla") << u("step:Kaplumbağayı ok tuşlarıyla");
    QTest::newRow("a triangle by the turtle") << u("t.left(90) ile kare oluyor üçgen için kaç derece dönmeli")
                                              << u("turtle_sekiller") << u("turtle_sekiller");
    QTest::newRow("numbers from the learner into a list") << u("kullanıcıdan 5 sayı alıp listeye eklemem lazım")
                                                          << u("append") << u("append");
    QTest::newRow("with open, what is it") << u("with open diye bir şey gördüm bu ne işe yarıyor") << u("dosya_okuma")
                                           << u("dosya_okuma");
    QTest::newRow("the proposal taken back") << u("önerilen düzeltmeyi uyguladım ama eski haline geri alabilir miyim")
                                             << u("geri_alma") << u("geri_alma");
    QTest::newRow("the error's message in except") << u("try except içinde hata mesajını nasıl yazdırırım")
                                                   << u("step:Hatanın kendi mesajını görmek için") << u("step:Hatanın kendi mesajını görmek için");
    QTest::newRow("scientific notation in words") << u("ışık hızını 3x10^8 gibi nasıl yazarım") << u("bilimsel_gosterim")
                                                  << u("bilimsel_gosterim");
    QTest::newRow("pupils copying each other") << u("öğrencilerin birbirinden kopya çekip çekmediğini görebilir miyim")
                                               << u("ogretmen_tarafi") << u("ogretmen_tarafi");
    QTest::newRow("another tab during an exam") << u("sınavdayken başka sekmeye geçersem ne olur")
                                                << u("step:Sınav penceresini kapatmak") << u("step:Sınav penceresini kapatmak");
    // The connection lost in an exam, or an exam that would not go.
    QTest::newRow("the internet lost in an exam") << u("sınavda internet giderse ne olur")
                                                  << u("step:Sınav başladıktan sonra internet")
                                                  << u("step:Sınav başladıktan sonra internet");
    QTest::newRow("an exam not sent") << u("sinavim gonderilemedi diyo")
                                      << u("step:Sınav başladıktan sonra internet")
                                      << u("step:Sınav başladıktan sonra internet");
    QTest::newRow("pupils kept off the internet") << u("sınavda öğrencilerin internete girmesini engelleyebilir miyim")
                                                  << u("ogretmen_tarafi") << u("ogretmen_tarafi");
    QTest::newRow("a function printed by its name") << u("print(iki_kat) yazınca <function iki_kat at 0x7f> çıkıyor")
                                                    << u("step:Fonksiyonun adını parantezsiz") << u("step:Fonksiyonun adını parantezsiz");
    QTest::newRow("an angle in degrees") << u("math.sin(30) yanlış sonuç veriyor") << u("step:<b>math.sin()</b>")
                                         << u("step:<b>math.sin()</b>");
    QTest::newRow("a power written with ^") << u("t^2 yazınca yanlış çıkıyor") << u("aritmetik") << u("aritmetik");
    QTest::newRow("two lists in one loop") << u("zaman ve hız listelerini aynı döngüde nasıl gezerim") << u("zip")
                                           << u("zip");
    QTest::newRow("a number added to input()") << u("sayi = input(\"sayi gir\") sonra sayi + 5 yapınca hata veriyo")
                                               << u("int_str_farki") << u("int_str_farki");
    QTest::newRow("Scratch's cat") << u("scratchteki kedi burada yok mu") << u("turtle") << u("turtle");
    QTest::newRow("Scratch's forever") << u("sürekli tekrarla nasıl yapılır") << u("while") << u("while");
    QTest::newRow("pi") << u("pi sayısı hazır var mı yoksa 3.14 mü yazayım") << u("step:<pre>import math")
                        << u("step:<pre>import math");
    QTest::newRow("what this is") << u("slm bu ne ise yariyo") << u("selamlama") << u("selamlama");
    QTest::newRow("what the editor is: not the bot's greeting") << u("bu editör ne işe yarıyor") << u("yok")
                                                                << u("yok");
    QTest::newRow("how homework is sent, signing in beside it") << u("odevi hocaya nasil gonderiyorum, once giris mi yapmak lazim")
                                                               << u("ogretmene_gonder") << u("ogretmene_gonder");
    QTest::newRow("a sum divided without parentheses") << u("ortalama = a + b + c / 3 yazdım sonuç yanlış çıkıyor")
                                                       << u("step:Önce parantez, sonra üs") << u("step:Önce parantez, sonra üs");
    QTest::newRow("the proposed line taken") << u("düzeltilmiş satır önerildi onu nasıl kabul ederim")
                                             << u("step:<b>Hatalı Satırı Düzelt</b>") << u("step:<b>Hatalı Satırı Düzelt</b>");
    QTest::newRow("F5 pressed") << u("f5 e basınca bir şey olmuyor") << u("calistirma") << u("calistirma");
    // A teacher's own work is not the editor's; a pupil sending homework is.
    QTest::newRow("a teacher setting an exam") << u("Süreli sınav oluşturmak için hangi adımları izlemem gerekiyor?")
                                               << u("ogretmen_tarafi") << u("ogretmen_tarafi");
    QTest::newRow("homework sent, signing in asked")
        << u("Ödevi öğretmene nasıl gönderiyorum? Kızımın hesabıyla mı giriş yapmam lazım?") << u("ogretmene_gonder")
        << u("ogretmene_gonder");
    QTest::newRow("a share in percent") << u("45 in 300 e oranı yüzde kaç") << u("yuzde") << u("yuzde");
    QTest::newRow("VAT added") << u("fiyatlara %18 kdv eklemek istiyorum") << u("yuzde") << u("yuzde");
    QTest::newRow("the % sign called yüzde") << u("yüzde işareti ne işe yarıyor kalan mı") << u("aritmetik")
                                             << u("aritmetik");
    QTest::newRow("scores of an exam are no teacher's scoring")
        << u("Sınav bitince puanlar otomatik mi hesaplanıyor, yoksa benim mi değerlendirmem gerekiyor?") << u("sinav")
        << u("sinav");
    QTest::newRow("a prime, checked") << u("bir sayının asal olduğunu nasıl kontrol ederim") << u("asal_sayi")
                                      << u("asal_sayi");
    QTest::newRow("a def line without its colon") << u("def topla(a, b) return a + b bu satırda ne eksik")
                                                  << u("step:if, elif, else, for, while ve def satırları")
                                                  << u("step:if, elif, else, for, while ve def satırları");
    // Text in quotes and names given values in pasted code are the
    // learner's own: "Merhaba" is no greeting, "kırmızı" and "renkler" no
    // question on the editor's colours.
    QTest::newRow("a greeting in quotes") << u("print(\"Merhaba çocuklar\") yazınca ne olur") << u("print")
                                          << u("print");
    QTest::newRow("colours in a list") << u("renkler = [\"kırmızı\", \"mavi\"] liste böyle mi yazılır") << u("yok")
                                       << u("yok");
    QTest::newRow("signs in quotes are the question") << u("\"==\" ile \"=\" arasındaki fark ne")
                                                      << u("karsilastirma") << u("karsilastirma");
}

void TstChatbotExamples::sentences()
{
    QFETCH(QString, sentence);
    QFETCH(QString, answer);
    QFETCH(QString, alone);
    auto expected = [&](const QString &name) {
        if (name.startsWith(u("step:")))
            return name.mid(5);
        if (name == u("yok"))
            return m_noLesson;
        if (name == u("sohbet"))
            return m_chatReply;
        if (name == u("duygu"))
            return m_feelingReply;
        return m_openings.value(m_topicIds.value(name, -1), u("(no such topic)"));
    };
    MessagePtr got;
    captureStdout([&] { got = LoadMessage(sentence); });
    // A step is known by its beginning.
    auto compare = [&](const QString &name) {
        QVERIFY2(got, qPrintable(sentence));
        if (name.startsWith(u("step:")))
            QVERIFY2(got->otherMessage.startsWith(expected(name)), qPrintable(got->otherMessage));
        else
            QCOMPARE(got->otherMessage, expected(name));
    };
    compare(answer);
    // Without the examples the keywords answer otherwise.
    const ExampleRule saved = exampleRule;
    exampleRule.words = -1;
    captureStdout([&] { got = LoadMessage(sentence); });
    exampleRule = saved;
    compare(alone);
}

void TstChatbotExamples::pastedProgramIsLeftToKeywords()
{
    // A pasted program of many lines: its names are not a learner's
    // question, and comparing them with every example would be slow.
    QString program;
    for (int i = 0; i < 40; ++i)
        program += u("sayi%1 = int(input('bir sayı gir'))\n").arg(i);
    program += u("print(sayi1 + sayi2) bu neden hata veriyor");
    const ExampleRule saved = exampleRule;
    MessagePtr with, without;
    captureStdout([&] { with = LoadMessage(program); });
    exampleRule.words = -1;
    captureStdout([&] { without = LoadMessage(program); });
    exampleRule = saved;
    QCOMPARE(bool(with), bool(without));
    if (with)
        QCOMPARE(with->otherMessage, without->otherMessage);
    QElapsedTimer t;
    t.start();
    captureStdout([&] { LoadMessage(program + program + program); });
    qInfo("a pasted program of %d characters: %lld ms", int(program.size() * 3), t.elapsed());
}

QTEST_GUILESS_MAIN(TstChatbotExamples)
#include "tst_chatbot_examples.moc"
