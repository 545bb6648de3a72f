// The text of an error balloon: one full stop after the error's text, the
// failing line of code and its Turkish explanation on lines of their own,
// the learner's code shown as typed.
#include "chatpanel_errorhelp_fixture.h"

using namespace errorhelptest;

class TstChatPanelErrorBalloon : public QObject, public Fixture {
    Q_OBJECT

    // The balloon of one error with the given text, shown at once (no pause).
    QString balloonOf(const QString &message)
    {
        const DiagnosticList errors = DiagnosticList::array({record(11, message)});
        panel->RunErrorMessage(errors, lines);
        // Counted after RunErrorMessage, because the offer puts up a balloon of its own; only the
        // one added by showRunErrorMessage is to count.
        const int before = shown().size();
        panel->showRunErrorMessage();
        const QStringList all = shown();
        // The checking macros return without a value and cannot stand in a function that gives a
        // QString. An empty text makes the caller's contains() fail instead.
        if (all.size() != before + 1)
            return QString();
        return all.last();
    }

private slots:
    void initTestCase() { kivraInitResources(); }
    void init()
    {
        setUp();
        // A failure in init() makes Qt Test skip the test function, so no test touches a panel
        // that was not set up.
        QVERIFY(ready);
    }
    void cleanup() { tearDown(); }

    void fullStopOnce_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("notExpected");
        QTest::newRow("ends in a full stop")
            << u("prnt(toplam)\n'prnt' adında bir değişken ya da fonksiyon tanımlı değil.")
            << u("tanımlı değil.\n") << u("değil..");
        QTest::newRow("ends in a question mark")
            << u("prnt(toplam)\n'prnt' tanımlı değil. Bunu mu demek istediniz: 'print'?")
            << u("'print'?\n") << u("'print'?.");
        QTest::newRow("ends in an exclamation mark") << u("Dikkat!") << u("Dikkat!\n") << u("Dikkat!.");
        QTest::newRow("no mark of its own") << u("Hata 11 metni") << u("Hata 11 metni.\n") << u("metni..");
        // A stop added after the line feed would stand alone on the next line, as "değil.\n.".
        QTest::newRow("trailing line feed")
            << u("prnt(toplam)\nTanımlı değil.\n") << u("Tanımlı değil.\n") << u("değil.\n.");
    }
    void fullStopOnce()
    {
        QFETCH(QString, message);
        QFETCH(QString, expected);
        QFETCH(QString, notExpected);
        const QString balloon = balloonOf(message);
        // This check comes first: an empty balloon would pass the negative one below.
        QVERIFY2(balloon.contains(expected), qPrintable(balloon));
        QVERIFY2(!balloon.contains(notExpected), qPrintable(balloon));
    }

    void codeLineAndExplanationOnTheirOwnLines()
    {
        const QString balloon =
            balloonOf(u("if sayi<toplam and x > 2:\n'<' karşılaştırması 'str' türündeki bir değerle yapılamaz."));
        // Left unescaped, "<toplam and x >" would be read as a tag and vanish from the rich text.
        QVERIFY2(balloon.contains(u("\n\nif sayi<toplam and x > 2:\n'<' karşılaştırması")),
                 qPrintable(balloon));
        QVERIFY2(balloon.contains(u("yapılamaz.\n")), qPrintable(balloon));
    }

    void markupOfTheExplanationStays()
    {
        const QString balloon = balloonOf(u("prnt(toplam)\n<b>prnt</b> tanımlı değil."));
        QVERIFY2(balloon.contains(u("prnt(toplam)\nprnt tanımlı değil.")), qPrintable(balloon));
        const QString html = panel->textEdit_message->toHtml();
        // Qt versions write bold with different weights, so either number will do.
        QVERIFY(html.contains("font-weight:600") || html.contains("font-weight:700"));
    }
};

QTEST_MAIN(TstChatPanelErrorBalloon)
#include "tst_chatpanel_errorballoon.moc"
