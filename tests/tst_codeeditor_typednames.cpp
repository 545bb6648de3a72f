// The completion list for names as a Turkish learner types them: the whole
// name before the caret is completed, Turkish letters included, and letters
// that an input method commits (dead keys, compose, IBus) follow the same
// Return rule as keys.
#include "codeeditor.h"
#include "codeeditor_testhost.h"
#include "editor/namecompletion.h"
#include "resources.h"
#include "tempprogramdir.h"

#include <QInputMethodEvent>
#include <QListWidget>
#include <QtTest>
#include <memory>

using codeeditor::CodeEditor;

namespace {

QStringList entries(QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Presses and releases one key that types `c`, with the key code a keyboard
// gives it (the upper-case letter's code point).
void typeCharacter(QWidget *editor, QChar c)
{
    const int key = c.toUpper().unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(editor, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(editor, &release);
}

// Types `keys` as the learner does: "\n" is Return, "\t" Tab, a down arrow
// (U+2193) the arrow key, text between "[" and "]" is committed by an input
// method at once (after a dead key's pre-edit when it is one letter);
// everything else is typed on the keyboard, Turkish letters included.
void typeKeys(QWidget *editor, const QString &keys)
{
    for (int i = 0; i < keys.size(); ++i) {
        const QChar c = keys.at(i);
        if (c == QLatin1Char('\n')) {
            QTest::keyClick(editor, Qt::Key_Return);
        } else if (c == QLatin1Char('\t')) {
            QTest::keyClick(editor, Qt::Key_Tab);
        } else if (c == QChar(0x2193)) {
            QTest::keyClick(editor, Qt::Key_Down);
        } else if (c == QLatin1Char('[')) {
            const int end = keys.indexOf(QLatin1Char(']'), i);
            const QString committed = keys.mid(i + 1, end - i - 1);
            if (committed.size() == 1) {
                QInputMethodEvent deadKey(QStringLiteral("¨"), {});
                QCoreApplication::sendEvent(editor, &deadKey);
            }
            QInputMethodEvent commit;
            commit.setCommitString(committed);
            QCoreApplication::sendEvent(editor, &commit);
            i = end;
        } else {
            typeCharacter(editor, c);
        }
    }
}

} // namespace

class TestCodeEditorTypedNames : public QObject {
    Q_OBJECT
    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<TestHost> host;
    LoggingEditor *e = nullptr;

    // A shown editor holding `program`, the caret on its last line and its
    // completion source built from it.
    bool openEditor(const QString &program)
    {
        host = std::make_unique<TestHost>();
        e = new LoggingEditor(host.get());
        host->notebook->addTab(e, "a.py");
        host->show();
        if (!QTest::qWaitForWindowExposed(host.get()))
            return false;
        QApplication::setActiveWindow(host.get());
        e->setFocus();
        e->setText(program);
        e->setCursorPosition(e->lines() - 1, 0);
        e->updateAutoComplete();
        auto *apis = qobject_cast<::QsciAPIs *>(e->autocomplete.data());
        if (!apis)
            return false;
        QSignalSpy ready(apis, &::QsciAPIs::apiPreparationFinished);
        return ready.count() > 0 || ready.wait(5000);
    }

private slots:
    void init()
    {
        kivraInitResources();
        dir = std::make_unique<TempProgramDir>(QStringList{"Data"});
    }
    void cleanup()
    {
        host.reset();
        dir.reset();
    }

    // The context read back from the caret: whole names, any letters.
    void contextBeforeTheCaret_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("lastWordStart");
        QTest::newRow("Turkish name") << "x = öğr" << QStringList{"öğr"} << 4;
        QTest::newRow("ASCII tail after Turkish letters") << "print(sayısı_to" << QStringList{"sayısı_to"} << 6;
        QTest::newRow("ends in a Turkish letter") << "kuş" << QStringList{"kuş"} << 0;
        QTest::newRow("dotted") << "öğrenci.ad" << QStringList{"öğrenci", "ad"} << 8;
        QTest::newRow("after the point") << "öğrenci." << QStringList{"öğrenci", ""} << 0;
        QTest::newRow("blanks around the point") << "self . ad" << QStringList{"self", "ad"} << 7;
        QTest::newRow("a number") << "x = 12" << QStringList{} << -1;
        QTest::newRow("after an operator") << "x = " << QStringList{} << -1;
        QTest::newRow("point without a name before it") << "(.ad" << QStringList{} << -1;
        // A letter outside the basic plane takes two UTF-16 units.
        const QString italicX = QString::fromUtf8("\xF0\x9D\x91\xA5"); // U+1D465
        QTest::newRow("surrogate pair") << "y = " + italicX + "_1" << QStringList{italicX + "_1"} << 4;
    }
    void contextBeforeTheCaret()
    {
        QFETCH(QString, before);
        QFETCH(QStringList, words);
        QFETCH(int, lastWordStart);
        const NameCompletion::Context c = NameCompletion::read(before, {QStringLiteral(".")});
        QCOMPARE(c.words, words);
        QCOMPARE(c.lastWordStart, lastWordStart);
    }

    // The editor's context is in byte positions of the UTF-8 text.
    void editorContextInBytes()
    {
        CodeEditor editor;
        editor.setText(QStringLiteral("ğ = 1\nx = öğrenci.ad"));
        int start = 0, last = 0;
        const int end = editor.length();
        QCOMPARE(editor.apiContext(end, start, last), (QStringList{"öğrenci", "ad"}));
        QCOMPARE(start, int(QStringLiteral("ğ = 1\nx = ").toUtf8().size()));
        QCOMPARE(last, end - 2);
    }

    // Typing a name with Turkish letters offers only the entries that begin
    // with the whole of it (no "raise" or "return" after "öğr"); Tab
    // replaces the whole name.
    void completesTheWholeName_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("entry");
        const QString sayisi = QStringLiteral("öğrenci_sayısı = 3\n");
        QTest::newRow("ASCII letter after Turkish ones") << sayisi << "print(öğr" << "öğr" << "öğrenci_sayısı";
        QTest::newRow("one Turkish letter") << sayisi << "print(ö" << "ö" << "öğrenci_sayısı";
        QTest::newRow("ends in ğ") << sayisi << "print(öğ" << "öğ" << "öğrenci_sayısı";
        QTest::newRow("ends in ı") << "sayısı = 0\n" << "x = sayı" << "sayı" << "sayısı";
        QTest::newRow("ends in ş") << "kuşlar = []\n" << "x = kuş" << "kuş" << "kuşlar";
        // Letters whose low byte is an ASCII word character (U+0131, U+015F)
        // open the list on their own too.
        QTest::newRow("ı alone") << "ışık = 1\n" << "x = ı" << "ı" << "ışık";
        QTest::newRow("ş alone") << "şekil = 1\n" << "x = ş" << "ş" << "şekil";
        QTest::newRow("capital İ") << "İsimler = []\n" << "x = İ" << "İ" << "İsimler";
        QTest::newRow("after a point") << "öğrenci.adı = 'Ali'\n" << "print(öğrenci.a" << "a" << "adı";
        QTest::newRow("ASCII name") << "toplam = 0\n" << "x = top" << "top" << "toplam";
    }
    void completesTheWholeName()
    {
        QFETCH(QString, program);
        QFETCH(QString, keys);
        QFETCH(QString, word);
        QFETCH(QString, entry);
        QVERIFY(openEditor(program));
        typeKeys(e, keys);
        QListWidget *list = nullptr;
        QTRY_VERIFY((list = shownList()) != nullptr);
        // A row shows the name, then what else its entry holds (the rest of
        // a line, the name before the point).
        QStringList offered;
        for (const QString &row : entries(list))
            offered << row.section(QLatin1Char(' '), 0, 0);
        QVERIFY2(offered.contains(entry), qPrintable(offered.join(", ")));
        for (const QString &o : offered)
            QVERIFY2(o.startsWith(word), qPrintable(offered.join(", ")));
        list->setCurrentRow(offered.indexOf(entry));
        typeKeys(e, "\t");
        QCOMPARE(e->text(e->lines() - 1), keys.left(keys.size() - word.size()) + entry);
        QCOMPARE(e->records.size(), 1);
        QVERIFY2(e->records.at(0).startsWith("Autocomplete: " + entry), qPrintable(e->records.at(0)));
    }

    // Return takes the entry after two letters or more, also Turkish ones.
    void returnAfterTurkishLetters()
    {
        QVERIFY(openEditor(QStringLiteral("öğrenci_sayısı = 3\n")));
        typeKeys(e, "x = öğr\n\nprint(x)");
        QCOMPARE(e->text(), QStringLiteral("öğrenci_sayısı = 3\nx = öğrenci_sayısı\nprint(x)"));
    }

    // Letters committed by an input method open the list as typed ones do,
    // and the list's first entry is not chosen by that: one letter and
    // Return break the line. "[...]" is committed by the input method.
    void inputMethodLettersKeepTheReturnRule_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        const QString down(QChar(0x2193));
        QTest::newRow("one letter, keyword first") << "x = 3\n" << "b = [a]\nprint(b)" << "x = 3\nb = a\nprint(b)";
        QTest::newRow("dead key, Turkish letter") << "öğrenci = 1\n" << "x = [ö]\nprint(x)"
                                                 << "öğrenci = 1\nx = ö\nprint(x)";
        // Two letters and a longer entry: Return takes it, as for keys.
        QTest::newRow("two committed letters") << "sayac = 0\n" << "x = [sa]\n\nprint(x)"
                                               << "sayac = 0\nx = sayac\nprint(x)";
        // The learner's own choice still counts.
        QTest::newRow("chosen by arrow") << "x = 3\n" << "b = [a]" + down + "\n\nprint(b)" << "x = 3\nb = as\nprint(b)";
    }
    void inputMethodLettersKeepTheReturnRule()
    {
        QFETCH(QString, program);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        QVERIFY(openEditor(program));
        const int bracket = keys.indexOf(QLatin1Char(']'));
        typeKeys(e, keys.left(bracket + 1));
        // The committed letters opened the list.
        QTRY_VERIFY(e->isListActive());
        typeKeys(e, keys.mid(bracket + 1));
        QCOMPARE(e->text(), expected);
    }
};

QTEST_MAIN(TestCodeEditorTypedNames)
#include "tst_codeeditor_typednames.moc"
