// The avatar badge: initials and colour of a full name, and the looks the
// two avatar labels take when a learner signs in, is restored and signs out.
#include "Components/LoginProcesses/avatar.h"
#include "resources.h"

#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <clocale>
#include <cwctype>

// Checks the badge functions against fixed names and the label functions against real QLabel
// widgets. One table of names runs twice, first under the ambient locale and then with Turkish
// forced, and both runs must give the same initials and colours. initTestCase runs before the
// other tests and prepares the images and the Turkish locale; the forced run depends on its
// result. The label tests build a fresh pair of labels each time, so they share no state.
class TestAvatar : public QObject {
    Q_OBJECT
    // The Turkish locale, compiled for this test and found through LOCPATH.
    QTemporaryDir locales;
    // Stays false when localedef cannot start, takes over a minute or leaves no LC_CTYPE file; the
    // Turkish run then skips instead of failing.
    bool turkish = false;

private:
    // Kept out of the private slots so that Qt Test does not run it as a test. The columns belong
    // to the test whose _data slot calls it, so a new row here is checked in both locale runs.
    void badgeTable()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        QTest::newRow("plain") << "elma armut" << "EA" << "#2196F3";
        QTest::newRow("dotless and dotted i") << "ılık irmik" << "II" << "#4CAF50";
        QTest::newRow("capital dotted I") << "İnce yol" << "İY" << "#8BC34A";
        QTest::newRow("Turkish letters") << "şeker çubuk" << "ŞÇ" << "#9C2760";
        QTest::newRow("third word ignored") << "gök mavi deniz" << "GM" << "#00BCD4";
        QTest::newRow("not in table") << "Quark Xenon" << "QX" << "#9400D3";
        QTest::newRow("soft g") << "ğ ali" << "ĞA" << "#9400D3";
        QTest::newRow("digit") << "7 cüce" << "7C" << "#9400D3";
        // Upper-casing ß yields two letters, so two words give three characters here, and the
        // colour is the one used for names without a table entry.
        QTest::newRow("sharp s gives two letters") << "ßen ok" << "SSO" << "#9400D3";
        // QString comparison is case-sensitive, so the colour must come back exactly as spelled
        // here.
        QTest::newRow("lower-case hex kept") << "zeynep ak" << "ZA" << "#10a167";
        QTest::newRow("o umlaut") << "ömer" << "Ö" << "#9E9E9E";
        QTest::newRow("one word") << "Ayşe" << "A" << "#f44336";
        QTest::newRow("empty") << "" << "" << "#9400D3";
        QTest::newRow("blanks only") << "   " << "" << "#9400D3";
        QTest::newRow("leading blank") << " ali veli" << "AV" << "#f44336";
        QTest::newRow("two blanks in a row") << "ali  veli" << "AV" << "#f44336";
        QTest::newRow("tab does not cut") << "ali\tveli" << "A" << "#f44336";
        // The four bytes form one letter that QString stores as two UTF-16 units; taking a single
        // QChar as the initial would split it. A hex escape swallows any hex digit after it, so
        // the letter following \x80 must not be one of a to f.
        QTest::newRow("letter outside the BMP") << QString::fromUtf8("\xF0\x9D\x90\x80x yz") << QString::fromUtf8("\xF0\x9D\x90\x80Y") << "#9400D3";
    }

private slots:
    void initTestCase()
    {
        kivraInitResources();
        QProcess p;
        // The output directory name must equal the locale name that the Turkish run passes to
        // setlocale.
        p.start("localedef", {"-i", "tr_TR", "-f", "UTF-8", locales.filePath("tr_TR.UTF-8")});
        // localedef may warn about the stock definition and still write it.
        turkish = p.waitForFinished(60000) && QFileInfo(locales.filePath("tr_TR.UTF-8/LC_CTYPE")).exists();
        // The C library reads LOCPATH when a locale is loaded, so this has to precede the
        // setlocale call for Turkish.
        qputenv("LOCPATH", QFile::encodeName(locales.path()));
    }

    void initialsAndColour_data() { badgeTable(); }
    void initialsAndColour()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        const avatar::Badge b = avatar::badgeFor(name);
        QCOMPARE(b.text, text);
        QCOMPARE(b.colour, colour);
    }

    // The letters must not follow the Turkish casing of the system locale
    // (i would become İ there).
    void initialsIgnoreTurkishLocale_data() { badgeTable(); }
    void initialsIgnoreTurkishLocale()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        if (!turkish)
            QSKIP("localedef could not make tr_TR.UTF-8");
        const QLocale before;
        // Copied into a string because a later setlocale call may overwrite the buffer it
        // returned.
        const std::string cBefore = std::setlocale(LC_ALL, nullptr);
        QVERIFY(std::setlocale(LC_ALL, "tr_TR.UTF-8"));
        QCOMPARE(std::towupper(L'i'), wint_t(L'\u0130')); // the Turkish rule is live
        // Qt's default locale is separate from the C locale, so both are switched to catch casing
        // done through either.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        const avatar::Badge b = avatar::badgeFor(name);
        // Both locales are restored before the badge is compared, since a failing QCOMPARE returns
        // at once and would leave Turkish active for later tests.
        std::setlocale(LC_ALL, cBefore.c_str());
        QLocale::setDefault(before);
        QCOMPARE(b.text, text);
        QCOMPARE(b.colour, colour);
    }

    void tableHoldsTheTwentyEightKeys()
    {
        const auto &t = avatar::colourTable();
        QCOMPARE(t.size(), 28);
        QCOMPARE(t.value("Ç"), QStringLiteral("#673AB7"));
        QCOMPARE(t.value("Ü"), QStringLiteral("#FF57F2"));
        // This gap is why "ğ ali" expects #9400D3, the same colour as "Quark Xenon".
        QVERIFY(!t.contains("Ğ"));
        QVERIFY(!t.contains("Q") && !t.contains("W") && !t.contains("X"));
    }

    void signedInLooks_data()
    {
        // Passed as int, which needs no metatype registration, and cast back to Form in the test.
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("panelSheet");
        QTest::addColumn<QString>("headerSheet");
        // The background is the colour of E, from "elma armut". Sheets are compared as exact text,
        // so the header's missing final semicolon matters.
        QTest::newRow("sign-in") << int(avatar::Form::SignIn)
                                 << "color : #dddddd; background-color: #2196F3; border: 3px; border-radius: 50px;"
                                 << "color : #dddddd; background-color: #2196F3; border: 3px; border-radius: 27px";
        QTest::newRow("restore") << int(avatar::Form::Restore)
                                 << "color : #F9F9F9; background-color: #2196F3; border: 3px; border-radius: 27px;"
                                 << "color : #F9F9F9; background-color: #2196F3; border: 3px; border-radius: 27px";
    }
    void signedInLooks()
    {
        QFETCH(int, form);
        QFETCH(QString, panelSheet);
        QFETCH(QString, headerSheet);
        QLabel panel, header;
        // Both labels start with an image so that the later pixmap checks show the initials
        // replaced it.
        panel.setPixmap(QPixmap(":/icon/images/user1.png"));
        header.setPixmap(QPixmap(":/icon/images/user.png"));
        avatar::showSignedIn(&panel, &header, avatar::badgeFor("elma armut"), avatar::Form(form));
        QCOMPARE(panel.text(), QStringLiteral("EA"));
        QCOMPARE(header.text(), QStringLiteral("EA"));
        QVERIFY(!panel.pixmap() || panel.pixmap()->isNull());
        QVERIFY(!header.pixmap() || header.pixmap()->isNull());
        QCOMPARE(panel.font().family(), QStringLiteral("Arial"));
        QCOMPARE(panel.font().pointSize(), 40);
        QCOMPARE(header.font().pointSize(), 20);
        QCOMPARE(panel.alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(header.alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(panel.styleSheet(), panelSheet);
        QCOMPARE(header.styleSheet(), headerSheet);
    }

    // Initials are the learner's own text and must never be read as markup.
    void initialsAreShownAsPlainText()
    {
        QLabel panel, header;
        // "<" has no upper case and stays as it is, so "<b x" gives "<X", which automatic format
        // detection might treat as a tag.
        avatar::showSignedIn(&panel, &header, avatar::badgeFor("<b x"), avatar::Form::SignIn);
        QCOMPARE(panel.textFormat(), Qt::PlainText);
        QCOMPARE(header.textFormat(), Qt::PlainText);
        QCOMPARE(panel.text(), QStringLiteral("<X"));
    }

    void signedOutLookReplacesInitials()
    {
        QLabel panel, header;
        // Signing in first gives the labels text and a sheet to lose; on new labels the empty-text
        // check would pass by itself.
        avatar::showSignedIn(&panel, &header, avatar::badgeFor("elma armut"), avatar::Form::SignIn);
        avatar::showSignedOut(&panel, &header);
        const QImage expected = QPixmap(":/icon/images/user1.png").toImage();
        // Two null images compare equal, so a missing resource must fail here and not slip through
        // the comparison below.
        QVERIFY(!expected.isNull());
        for (QLabel *l : {&panel, &header}) {
            QVERIFY(l->text().isEmpty());
            QVERIFY(l->pixmap() && l->pixmap()->toImage() == expected);
            QCOMPARE(l->styleSheet(),
                     QStringLiteral("background-color:transparent; font-size: 14px; color:#a6a6a6;font-weight: bold;"));
        }
    }
};

// QLabel and QPixmap need a GUI application object, which this macro creates; the guiless variant
// would not do.
QTEST_MAIN(TestAvatar)
#include "tst_avatar.moc"
