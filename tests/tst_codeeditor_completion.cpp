// Word completion: the entries a rebuild computes, when it rebuilds, and every
// pick reaching the main window's editor as "Autocomplete: " and the entry.
#include "codeeditor.h"
#include "codeeditor_testhost.h"
#include "resources.h"
#include "tempprogramdir.h"

#include <QListWidget>
#include <QSet>
#include <QtTest>
#include <memory>

using codeeditor::CodeEditor;
using codeeditor::completionEntries;
using codeeditor::completionKeywords;

namespace {

QStringList lexerKeywords()
{
    codeeditor::PythonLexer lexer;
    return completionKeywords(QString::fromUtf8(lexer.keywords(1)));
}

QStringList withMark(const QStringList &items)
{
    QStringList out;
    for (const QString &i : items)
        out << i + QStringLiteral("?1");
    return out;
}

// The entries after the keywords: the line entries first, in order, then the
// names in any order.
struct Split {
    QStringList lines;
    QSet<QString> names;
};
Split splitEntries(const QStringList &entries, int keywordCount, int lineCount)
{
    Split s;
    s.lines = entries.mid(keywordCount, lineCount);
    const QStringList rest = entries.mid(keywordCount + lineCount);
    s.names = QSet<QString>(rest.begin(), rest.end());
    return s;
}

QSet<QString> setOf(const QStringList &l) { return QSet<QString>(l.begin(), l.end()); }

// Types `keys` into the editor as the learner does: "\n" is Return, "\t"
// Tab, a down arrow (U+2193) the arrow key; every other character is typed
// as it is.
void typeKeys(QWidget *editor, const QString &keys)
{
    for (const QChar c : keys) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(editor, Qt::Key_Return);
        else if (c == QLatin1Char('\t'))
            QTest::keyClick(editor, Qt::Key_Tab);
        else if (c == QChar(0x2193)) {
            QTest::keyClick(editor, Qt::Key_Down);
        }
        else
            QTest::keyClicks(editor, QString(c));
    }
}
} // namespace

class TestCodeEditorCompletion : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TempProgramDir> dir;

private slots:
    void init()
    {
        kivraInitResources();
        dir = std::make_unique<TempProgramDir>(QStringList{"Data"});
    }
    void cleanup() { dir.reset(); }

    void keywordsComeFromTheLexer()
    {
        QsciLexerPython base;
        const QStringList baseWords = QString::fromUtf8(base.keywords(1)).split(' ');
        const QStringList k = lexerKeywords();
        QCOMPARE(k.mid(0, 3), (QStringList{"self", "", "super"}));
        QVERIFY(k.contains("while") && k.contains("return") && k.contains("class"));
        for (const QString &w : baseWords)
            QVERIFY2(k.contains(w), qPrintable(w));
        QCOMPARE(k.mid(k.size() - 7),
                 (QStringList{"super", "self", "__name__", "__main__", "__init__", "__str__", "__repr__"}));
        QCOMPARE(k.size(), 3 + baseWords.size() + 7);

        CodeEditor e;
        QCOMPARE(e.keywords, k);
        QCOMPARE(e.autoCompletionThreshold(), 1);
        QCOMPARE(e.autoCompletionSource(), QsciScintilla::AcsAPIs);
    }

    void theFiveLineExample()
    {
        const QString text = QStringLiteral("class Shape:\n"
                                            "    def area(self, w, h):\n"
                                            "        return w * h  # alan\n"
                                            "# yorum satırı\n"
                                            "show(\"kare:\", Shape.area())");
        const QStringList k = lexerKeywords();
        const QStringList entries = completionEntries(text, k);
        QCOMPARE(entries.mid(0, k.size()), withMark(k));
        const Split s = splitEntries(entries, k.size(), 5);
        QCOMPARE(s.lines, withMark({"class Shape ", "    def area self  w  h  ",
                                    "        return w * h  # alan", "# yorum satırı",
                                    "show  kare    Shape.area   "}));
        QCOMPARE(s.names, setOf(withMark({" Shape", " area(self, w, h)", "Shape", "area", "alan",
                                          "show", "kare", "Shape.area"})));
        QCOMPARE(entries.size(), k.size() + 5 + 8); // no repeats
    }

    void finalLineFeedAddsOneEmptyLineEntry()
    {
        const QStringList k = lexerKeywords();
        const QStringList without = completionEntries("x = 10", k);
        const QStringList with = completionEntries("x = 10\n", k);
        QCOMPARE(with.size(), without.size() + 1);
        QCOMPARE(with.mid(k.size(), 2), (QStringList{"x   10?1", "?1"}));
        QCOMPARE(completionEntries(QString(), k), withMark(k) + QStringList{"?1"});
    }

    void whichWordsAreCollected_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("three letters") << "abc" << QStringList{"abc"};
        QTest::newRow("two letters") << "ab" << QStringList{};
        QTest::newRow("fifteen") << "ogrenci_listesi" << QStringList{"ogrenci_listesi"};
        QTest::newRow("sixteen") << "ogrenci_listesi2" << QStringList{};
        QTest::newRow("Turkish letters count once") << "ığüşöçİĞÜŞÖÇıği" << QStringList{"ığüşöçİĞÜŞÖÇıği"};
        QTest::newRow("starts with a digit") << "x = 2abc" << QStringList{};
        QTest::newRow("hash inside") << "ab#cd" << QStringList{};
        QTest::newRow("comment line") << "   # yorum satiri" << QStringList{};
        QTest::newRow("trailing comment") << "x = 1 # yorum" << QStringList{"yorum"};
        QTest::newRow("dotted") << "self.toplam = 0" << QStringList{"self.toplam"};
        QTest::newRow("operator inside") << "a+b" << QStringList{"a+b"};
        QTest::newRow("keywords") << "while x: return None" << QStringList{};
        QTest::newRow("braces deleted after the test") << "d = {kelime:deger}"
                                                       << QStringList{"kelime", "deger"};
        QTest::newRow("equal once braces go") << "{abc abc}" << QStringList{"abc"};
        QTest::newRow("word equal to a header item") << "xdefx" << QStringList{"xdefx"};
        QTest::newRow("undef loses trailing def letters") << "x = undef"
                                                          << QStringList{"x = un", "undef"};
        QTest::newRow("class Glass") << "class Glass" << QStringList{" G", "Glass"};
        QTest::newRow("strings lose their quotes") << "goster('merhaba')" << QStringList{"goster", "merhaba"};
        QTest::newRow("duplicates once") << "sayi sayi sayi" << QStringList{"sayi"};
        QTest::newRow("tab and unicode blanks") << "bir\tiki\u00a0uzun" << QStringList{"bir", "iki", "uzun"};
    }
    void whichWordsAreCollected()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        const QStringList k = lexerKeywords();
        const QStringList entries = completionEntries(text, k);
        const int lines = text.split('\n').size();
        QCOMPARE(splitEntries(entries, k.size(), lines).names, setOf(withMark(names)));
        QCOMPARE(entries.size(), k.size() + lines + names.size());
    }

    void headerItemsSplitAtEveryLineBreak()
    {
        // The header items follow Python's line splitting; the line entries
        // split at line feeds only, keeping a carriage return.
        const QStringList k = lexerKeywords();
        const QStringList entries = completionEntries("def f():\r\n    pass\r\nclass K:\u2028x", k);
        const Split s = splitEntries(entries, k.size(), 3);
        QCOMPARE(s.lines, withMark({"def f   \r", "    pass\r", QStringLiteral("class K \u2028x")}));
        QVERIFY(s.names.contains(" f()?1"));
        QVERIFY(s.names.contains(" K?1"));
    }

    void rebuildUsesTheEditorText()
    {
        CodeEditor e;
        e.setText("ogrenci_sayisi = 30\n");
        QPointer<QsciAbstractAPIs> before = e.autocomplete;
        e.updateAutoComplete();
        QVERIFY(before.isNull());
        QVERIFY(qobject_cast<codeeditor::QsciAPIs *>(e.autocomplete.data()));
        QCOMPARE(e.autocomplete->parent(), static_cast<QObject *>(e.lexer));
        QCOMPARE(e.lexer->apis(), e.autocomplete.data());
        // The prepared list offers the collected name.
        auto *apis = qobject_cast<::QsciAPIs *>(e.autocomplete.data());
        QSignalSpy ready(apis, &::QsciAPIs::apiPreparationFinished);
        QVERIFY(ready.wait(5000));
        QStringList list;
        apis->updateAutoCompletionList({"ogr"}, list);
        QVERIFY2(list.join(",").contains("ogrenci_sayisi"), qPrintable(list.join(",")));
    }

    void picksReachTheSubclassMessenger()
    {
        TestHost host;
        auto *e = new LoggingEditor(&host);
        host.notebook->addTab(e, "a.py");
        e->autocomplete->autoCompletionSelected("area");
        QCOMPARE(e->records, QStringList{"Autocomplete: area"});
        // Sources made later (rebuilds, the screen style after a print) report too.
        e->updateAutoComplete();
        e->setPythonPrintStyle();
        e->autocomplete->autoCompletionSelected("yok"); // completion is off: no report
        e->setPythonStyle();
        e->autocomplete->autoCompletionSelected("alan");
        QCOMPARE(e->records, (QStringList{"Autocomplete: area", "Autocomplete: alan"}));
    }

    void pickingFromTheShownList()
    {
        TestHost host;
        auto *e = new LoggingEditor(&host);
        host.notebook->addTab(e, "a.py");
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QApplication::setActiveWindow(&host);
        e->setFocus();
        e->setText("x = hesapla_alan\n");
        e->setCursorPosition(1, 0);
        QTest::keyClick(e, Qt::Key_Return); // rebuilds on the release
        auto *apis = qobject_cast<::QsciAPIs *>(e->autocomplete.data());
        QVERIFY(apis);
        QSignalSpy ready(apis, &::QsciAPIs::apiPreparationFinished);
        QVERIFY(ready.count() > 0 || ready.wait(5000));
        QTest::keyClicks(e, "hesa");
        QTRY_VERIFY(e->isListActive());
        QTest::keyClick(e, Qt::Key_Tab);
        QTRY_COMPARE(e->records, QStringList{"Autocomplete: hesapla_alan"});
        QVERIFY(e->text().contains("\nhesapla_alan"));
    }

    // Return with the list open: it takes the entry only when the learner
    // chose one, or when a word of two letters or more is completed to a
    // longer one; otherwise the line breaks as if no list were open.
    void returnWithTheListOpen_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        const QString down(QChar(0x2193));
        // One letter, the list's first entry the line "a = 3" (only "a").
        QTest::newRow("one letter, entry equal") << "a = 3\n" << "b = a\nprint(b)" << "a = 3\nb = a\nprint(b)";
        // One letter, the first entry the keyword "and".
        QTest::newRow("one letter, keyword") << "x = 3\n" << "b = a\nprint(b)" << "x = 3\nb = a\nprint(b)";
        QTest::newRow("sum line") << "toplam = 0\ni = 2\n" << "toplam = toplam + i\nprint(toplam)"
                                  << "toplam = 0\ni = 2\ntoplam = toplam + i\nprint(toplam)";
        // Two letters, but the entry is the word itself.
        QTest::newRow("two letters, entry equal") << "ad = 1\n" << "b = ad\nprint(b)" << "ad = 1\nb = ad\nprint(b)";
        // Two letters completed to a longer name: Return takes it, a second
        // Return breaks the line.
        QTest::newRow("two letters, longer entry") << "sayac = 0\n" << "x = sa\n\nprint(x)"
                                                   << "sayac = 0\nx = sayac\nprint(x)";
        // The learner moved the selection: even one letter takes it.
        QTest::newRow("chosen by arrow, two letters")
            << "print(sayac, sayi)\n" << "x = sa" + down + "\n\nprint(x)" << "print(sayac, sayi)\nx = sayi\nprint(x)";
        QTest::newRow("chosen by arrow, one letter")
            << "a = 3\n" << "b = a" + down + "\n\nprint(b)" << "a = 3\nb = and\nprint(b)";
        // Typing on after a move gives the list its own first entry again.
        QTest::newRow("typed on after the arrow")
            << "ad = 1\naday = 2\n" << "b = a" + down + "d\nprint(b)" << "ad = 1\naday = 2\nb = ad\nprint(b)";
        // Tab takes the selected entry whatever was typed.
        QTest::newRow("tab") << "x = 3\n" << "b = a\t\nprint(b)" << "x = 3\nb = and\nprint(b)";
    }

    void returnWithTheListOpen()
    {
        QFETCH(QString, program);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        TestHost host;
        auto *e = new LoggingEditor(&host);
        host.notebook->addTab(e, "a.py");
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QApplication::setActiveWindow(&host);
        e->setFocus();
        e->setText(program);
        e->setCursorPosition(e->lines() - 1, 0);
        e->updateAutoComplete();
        auto *apis = qobject_cast<::QsciAPIs *>(e->autocomplete.data());
        QVERIFY(apis);
        QSignalSpy ready(apis, &::QsciAPIs::apiPreparationFinished);
        QVERIFY(ready.count() > 0 || ready.wait(5000));
        typeKeys(e, keys);
        QCOMPARE(e->text(), expected);
    }

    // A click into the shown list chooses its entry for Return; a double
    // click takes it at once.
    void entriesChosenWithTheMouse()
    {
        TestHost host;
        auto *e = new LoggingEditor(&host);
        host.notebook->addTab(e, "a.py");
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QApplication::setActiveWindow(&host);
        e->setFocus();
        e->setText("a = 3\n");
        e->setCursorPosition(1, 0);
        e->updateAutoComplete();
        auto *apis = qobject_cast<::QsciAPIs *>(e->autocomplete.data());
        QVERIFY(apis);
        QSignalSpy ready(apis, &::QsciAPIs::apiPreparationFinished);
        QVERIFY(ready.count() > 0 || ready.wait(5000));

        QTest::keyClicks(e, "b = a");
        QListWidget *list = nullptr;
        QTRY_VERIFY((list = shownList()) != nullptr && list->count() >= 2);
        QCOMPARE(list->item(1)->text(), QStringLiteral("and"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(e->text(), QStringLiteral("a = 3\nb = and"));

        // Return rebuilds on its release: the new source is made while the
        // one before it still exists.
        const QsciAbstractAPIs *before = e->autocomplete.data();
        QTest::keyClick(e, Qt::Key_Return);
        auto *rebuilt = qobject_cast<::QsciAPIs *>(e->autocomplete.data());
        QVERIFY(rebuilt && rebuilt != before);
        QSignalSpy rebuiltReady(rebuilt, &::QsciAPIs::apiPreparationFinished);
        QVERIFY(rebuiltReady.count() > 0 || rebuiltReady.wait(5000));
        QTest::keyClicks(e, "c = a");
        QTRY_VERIFY((list = shownList()) != nullptr && list->count() >= 2);
        // A double click as the window system delivers it: press and
        // release, then the double click itself.
        const QPoint second = list->visualItemRect(list->item(1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
        QTRY_COMPARE(e->text(), QStringLiteral("a = 3\nb = and\nc = and"));
        QCOMPARE(e->records, (QStringList{"Autocomplete: and", "Autocomplete: and"}));
    }

    void printStyleOffersNothing()
    {
        CodeEditor e;
        e.setText("hesapla_alan = 1\n");
        e.setPythonPrintStyle();
        auto *apis = qobject_cast<::QsciAPIs *>(e.autocomplete.data());
        QVERIFY(apis);
        QVERIFY(!qobject_cast<codeeditor::QsciAPIs *>(apis));
        QStringList list;
        apis->updateAutoCompletionList({"hes"}, list);
        QVERIFY(list.isEmpty());
        QCOMPARE(e.autoCompletionThreshold(), 1);
        QCOMPARE(e.autoCompletionSource(), QsciScintilla::AcsAPIs);
    }
};

QTEST_MAIN(TestCodeEditorCompletion)
#include "tst_codeeditor_completion.moc"
