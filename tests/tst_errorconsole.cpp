// The error console on a real, shown editor: rows, icons, sound requests,
// marks made by real clicks, and the close button's icons.
#include "Components/ErrorConsole/errorconsole.h"
#include "resources.h"
#include "sound.h"
#include "tempprogramdir.h"

#include <Qsci/qsciscintilla.h>

#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>
#include <memory>

using errorconsole::ErrorConsole;

namespace {

// Line numbers are zero-based: a record with startLine 4 is shown as "5" in the table. The two
// character offsets come last and default to 0, so callers that care about lines alone can leave
// them out.
Diagnostic record(const char *severity, const char *message, const char *file, int startLine,
                  int endLine, int startChar = 0, int endChar = 0)
{
    // The nesting has to match what readers of a record look up, as in
    // record["range"]["start"]["line"]. "file" is a plain key beside "range", not part of it.
    return {{"file", file},
            {"severity", severity},
            {"message", message},
            {"range",
             {{"start", {{"line", startLine}, {"character", startChar}}},
              {"end", {{"line", endLine}, {"character", endChar}}}}}};
}

// Starts from an explicit empty array and appends, so the result is a list of records even when a
// single one is passed.
DiagnosticList listOf(std::initializer_list<Diagnostic> records)
{
    DiagnosticList l = DiagnosticList::array();
    for (const auto &r : records)
        l.push_back(r);
    return l;
}

// One plain colour per picture, so an icon tells which file it came from.
const QList<QPair<QString, QColor>> kImages = {
    {QStringLiteral("images/error.png"), Qt::red},
    {QStringLiteral("images/warning.png"), Qt::yellow},
    {QStringLiteral("images/close-hover.png"), Qt::gray},
    {QStringLiteral("images/close.png"), Qt::blue},
};

// Samples the centre pixel, which is enough because each test picture is one flat 16x16 colour. A
// null icon gives an invalid QColor, which differs from each expected colour, so a picture that
// failed to load shows up as a failed comparison.
QColor iconColour(const QIcon &icon)
{
    if (icon.isNull())
        return QColor();
    return icon.pixmap(QSize(16, 16)).toImage().pixelColor(8, 8);
}

// The text under indicator 1, or "<none>"; "<split>" when the marked bytes
// are not one run.
QString markedText(QsciScintilla &e)
{
    // Scintilla measures length and positions in bytes, not characters, so the loop below walks
    // over bytes.
    const long len = e.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    long first = -1, last = -1;
    for (long pos = 0; pos < len; ++pos) {
        if (e.SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, 1, pos)) {
            // The first marked byte opens the run, and each later one must directly follow the
            // previous. With bytes 2, 3 and 5 marked, at 5 the last is 3 rather than 4, so the
            // result is "<split>".
            if (first < 0)
                first = pos;
            else if (last != pos - 1)
                return QStringLiteral("<split>");
            last = pos;
        }
    }
    if (first < 0)
        return QStringLiteral("<none>");
    // Both ends are inclusive, hence the + 1. The cut is made on the UTF-8 bytes and decoded
    // afterwards, since byte positions would miss in a QString: in "a\nüçüncü" the second line is
    // bytes 2 to 11, although it has only six characters. This relies on init() having put the
    // editor in UTF-8 mode.
    const QByteArray bytes = e.text().toUtf8().mid(int(first), int(last - first + 1));
    return QString::fromUtf8(bytes);
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function, and again for each data row,
// so tests start with a fresh folder, console and editor. The sound recorder is the one member
// that lives through the whole run, which is why init() empties it.
class TestErrorConsole : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { kivraInitResources(); }

    // The order matters: the pictures are on disk and the recording player is installed before the
    // console is built, because its close button already has an icon right after construction.
    // Both widgets are shown with a fixed size so that clicks have real cells to land on.
    void init()
    {
        m_dir.reset(new TempProgramDir(QStringList()));
        for (const auto &img : kImages) {
            QImage i(16, 16, QImage::Format_ARGB32);
            i.fill(img.second);
            // QImage::save does not create folders. mkpath succeeds when the folder already
            // exists, so repeating it for each picture does no harm.
            QVERIFY(QDir().mkpath(m_dir->file("images")));
            QVERIFY(i.save(m_dir->file(img.first)));
        }
        m_sounds.played.clear();
        sound::setPlayer(&m_sounds);
        m_console.reset(new ErrorConsole);
        m_console->resize(700, 300);
        m_console->show();
        m_editor.reset(new QsciScintilla);
        // Must come before any text is set: markedText() decodes positions as UTF-8 bytes.
        m_editor->setUtf8(true);
        m_editor->resize(600, 400);
        m_editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_console.get()));
    }
    void cleanup()
    {
        // The widgets go first, while the player and the folder they were built with still exist.
        // The player is then unset so that the global pointer does not keep the address of a
        // member of this object. reset() on an editor that a test has already destroyed is a
        // no-op.
        m_console.reset();
        m_editor.reset();
        sound::setPlayer(nullptr);
        m_dir.reset();
    }

    void builtEmptyWithItsHeader()
    {
        ErrorConsole &c = *m_console;
        // The list is held by pointer, and that pointer stays null until the first add().
        QVERIFY(!c.message);
        QVERIFY(!c.hasMessage());
        // Looked up by type, so the test relies on the header being the first QLineEdit found
        // among the console's children.
        auto *header = c.findChild<QLineEdit *>();
        QVERIFY(header);
        QCOMPARE(header->text(), QStringLiteral("  Hata Listesi"));
        QVERIFY(header->isReadOnly());
        QCOMPARE(c.tableWidget->columnCount(), 4);
        QCOMPARE(c.tableWidget->rowCount(), 0);
        QStringList labels;
        for (int i = 0; i < 4; ++i)
            labels << c.tableWidget->horizontalHeaderItem(i)->text();
        QCOMPARE(labels, (QStringList{"", "Hata Mesajı", "Dosya", "Satır"}));
        // Means something only because init() has shown the console: children of a hidden window
        // report themselves as not visible in any case.
        QVERIFY(!c.tableWidget->verticalHeader()->isVisible());
        QCOMPARE(c.tableWidget->editTriggers(), QAbstractItemView::NoEditTriggers);
        // the interface font of the settings
        const Configuration cfg;
        QCOMPARE(c.tableWidget->font().family(), cfg.getEditorFont());
        QCOMPARE(c.tableWidget->font().pointSize(), cfg.getEditorFontSize());
        QVERIFY(c.closeButton->isCheckable());
        QCOMPARE(c.closeButton->iconSize(), QSize(23, 18));
        // Gray is the colour of close-hover.png, the picture the button carries while the pointer
        // is away.
        QCOMPARE(iconColour(c.closeButton->icon()), QColor(Qt::gray));
    }

    void rowsShowSeverityMessageFileAndLine()
    {
        const DiagnosticList list = listOf({
            record("error", "\"yazdir\" tanımlı değil", "/home/ogr/KivraKutu/deneme.py", 0, 0),
            record("runtime error", "ZeroDivisionError:\nsıfıra bölme", "C:\\Users\\ogr\\odev.py", 4, 4),
            record("warning", "kullanılmayan", "deneme.py", 9, 9),
            record("information", "bilgi", "/home/ogr/klasor/", 2, 2),
        });
        // The third argument is left out here, so a sound is requested as well; the recorder takes
        // it and nothing is played.
        m_console->add(list, m_editor.get());
        QTableWidget *t = m_console->tableWidget;
        QCOMPARE(t->rowCount(), 4);
        // "error" and "runtime error" share the red picture, while "information" gets the gray
        // one, which is close-hover.png.
        const QList<QColor> icons{Qt::red, Qt::red, Qt::yellow, Qt::gray};
        const QStringList files{"deneme.py", "odev.py", "deneme.py", "klasor"};
        const QStringList lines{"1", "5", "10", "3"};
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(t->item(row, 0)->text(), QString());
            QCOMPARE(iconColour(t->item(row, 0)->icon()), icons[row]);
            QCOMPARE(t->item(row, 2)->text(), files[row]);
            QCOMPARE(t->item(row, 3)->text(), lines[row]);
        }
        QCOMPARE(t->item(1, 1)->text(), QStringLiteral("ZeroDivisionError:\nsıfıra bölme"));
        // a message of two lines makes its row taller than a one-line row
        QVERIFY(t->rowHeight(1) > t->rowHeight(0));
    }

    void fileColumnText_data()
    {
        // Both separator styles must work whatever the platform, because records can carry Windows
        // or Unix paths.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("shown");
        QTest::newRow("full path") << "/home/ogr/a.py" << "a.py";
        QTest::newRow("windows path") << "C:\\Users\\ogr\\Masaüstü\\b.py" << "b.py";
        QTest::newRow("no separator") << "tek.py" << "tek.py";
        QTest::newRow("trailing slash") << "/home/ogr/klasor/" << "klasor";
        QTest::newRow("repeated slashes and dots") << "/home//ogr/./c.py" << "c.py";
        QTest::newRow("parent folder") << "/home/ogr/x/../d.py" << "d.py";
        // An empty path yields "." and not an empty cell.
        QTest::newRow("empty") << "" << ".";
    }
    void fileColumnText()
    {
        QFETCH(QString, file);
        QFETCH(QString, shown);
        QCOMPARE(ErrorConsole::fileColumnText(file), shown);
    }

    void soundIsAskedForAsTheCallerWants()
    {
        const QString path = m_dir->file("Data/Sounds/error.mp3");
        // An empty list adds no row but still asks for the sound: the request depends on the
        // argument, not on the number of records.
        m_console->add(DiagnosticList::array(), m_editor.get());
        QCOMPARE(m_console->tableWidget->rowCount(), 0);
        QCOMPARE(m_sounds.played, QStringList{path});
        // Passing false adds the row silently, so the count of requests stays at 1.
        m_console->add(listOf({record("error", "a", "a.py", 0, 0)}), m_editor.get(), false);
        QCOMPARE(m_sounds.played.size(), 1);
        QCOMPARE(m_console->tableWidget->rowCount(), 1);
        // addCmdMessage() takes no sound argument and does ask, which brings the requests to two,
        // both for the same path.
        m_console->addCmdMessage(listOf({record("runtime error", "a", "a.py", 0, 0)}), m_editor.get());
        QCOMPARE(m_sounds.played, (QStringList{path, path}));
    }

    void theListIsTheCallersOwn()
    {
        // The test keeps its own reference, so it can change the list after handing it over.
        auto list = std::make_shared<DiagnosticList>(listOf({record("error", "a", "a.py", 3, 3)}));
        m_console->add(list, m_editor.get());
        // Compares addresses, not contents: a copy with equal records would fail here, and the
        // renumbering below would not reach the console.
        QCOMPARE(m_console->message.get(), list.get());
        (*list)[0]["range"]["start"]["line"] = 7; // the coordinator renumbers in place
        QCOMPARE(diagnostic::startLine(m_console->message->at(0)), 7);

        // clear() empties the table alone. The list stays attached, so hasMessage() remains true
        // until the pointer itself is reset.
        m_console->clear();
        QCOMPARE(m_console->tableWidget->rowCount(), 0);
        QCOMPARE(m_console->message.get(), list.get());
        QVERIFY(m_console->hasMessage());

        m_console->message.reset(); // the run command's reset
        QVERIFY(!m_console->hasMessage());
        // An attached list without records counts as no message, just like a null pointer.
        m_console->add(DiagnosticList::array(), m_editor.get(), false);
        QVERIFY(!m_console->hasMessage());
    }

    // A click marks whole lines of the record: from the first character of
    // its first line to the last character of its last line.
    void clickMarksTheRecordsLines_data()
    {
        // startLine and endLine are the record's zero-based lines, column is the table cell that
        // gets clicked, and caretLine is where the editor's caret must be afterwards.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("startLine");
        QTest::addColumn<int>("endLine");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<int>("caretLine");
        const QString ascii = QStringLiteral("l0\nl1\nl2\nl3\nline four\nline five\nline six\nl7\n");
        QTest::newRow("lines 4 to 6") << ascii << 4 << 6 << 1 << "line four\nline five\nline six" << 4;
        QTest::newRow("the clicked column does not matter") << ascii << 4 << 6 << 3
                                                            << "line four\nline five\nline six" << 4;
        // Guards against mixing characters and bytes: this line has 13 characters but 18 UTF-8
        // bytes, so an end computed from the character count would stop short.
        QTest::newRow("turkish letters")
            << QStringLiteral("x = 1\nşöyle = \"çığ\"\nson\n") << 1 << 1 << 0
            << QStringLiteral("şöyle = \"çığ\"") << 1;
        // The line end between the two marked lines belongs to the mark, but the one after the
        // last line does not, not even its \r.
        QTest::newRow("crlf line ends") << QStringLiteral("a = 1\r\nb = 2\r\nc\r\n") << 0 << 1 << 0
                                        << "a = 1\r\nb = 2" << 0;
        QTest::newRow("last line without a line end") << QStringLiteral("a\nüçüncü") << 1 << 1 << 0
                                                      << QStringLiteral("üçüncü") << 1;
        QTest::newRow("past the text is the last line") << QStringLiteral("a\nb\nson") << 1 << 9 << 0
                                                        << "b\nson" << 1;
        QTest::newRow("negative line marks nothing") << ascii << -1 << 2 << 0 << "<none>" << 0;
        // Nothing is marked, yet the caret still moves to the start line, unlike in the negative
        // case.
        QTest::newRow("end before start marks nothing") << ascii << 5 << 3 << 0 << "<none>" << 5;
    }
    void clickMarksTheRecordsLines()
    {
        QFETCH(QString, text);
        QFETCH(int, startLine);
        QFETCH(int, endLine);
        QFETCH(int, column);
        QFETCH(QString, marked);
        QFETCH(int, caretLine);
        QsciScintilla &e = *m_editor;
        e.setText(text);
        // an earlier mark that the click must remove
        e.fillIndicatorRange(0, 0, 0, 1, 1);
        QCOMPARE(markedText(e), text.left(1));

        m_console->add(listOf({record("warning", "önce", "a.py", 0, 0),
                               record("error", "hata", "a.py", startLine, endLine, 3, 1)}),
                       &e);
        QTableWidget *t = m_console->tableWidget;
        // visualItemRect() gives viewport coordinates, so the click must go to the viewport and
        // not to the table, whose origin also covers the headers.
        const QRect cell = t->visualItemRect(t->item(1, column));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, cell.center());

        QCOMPARE(markedText(e), marked);
        int line = -1, index = -1;
        e.getCursorPosition(&line, &index);
        QCOMPARE(line, caretLine);
        // The caret lands at the start of the line, not at the record's character offset 3.
        QCOMPARE(index, 0);
        // Style and colour are compared only for rows that expect a mark.
        if (marked != QLatin1String("<none>")) {
            QCOMPARE(e.SendScintilla(QsciScintillaBase::SCI_INDICGETSTYLE, 1),
                     long(QsciScintilla::ThickCompositionIndicator));
            QCOMPARE(e.SendScintilla(QsciScintillaBase::SCI_INDICGETFORE, 1), long(0x0000ff)); // BGR red
        }
    }

    void keyboardMovesDoNotMark()
    {
        m_editor->setText(QStringLiteral("a\nb\nc\n"));
        m_console->add(listOf({record("error", "x", "a.py", 0, 0), record("error", "y", "a.py", 2, 2)}),
                       m_editor.get(), false);
        QTableWidget *t = m_console->tableWidget;
        t->setFocus();
        // Changing the current cell from code must leave the editor alone too; the final check
        // covers this step as well as the key press.
        t->setCurrentCell(0, 1);
        QTest::keyClick(t, Qt::Key_Down);
        // Proves that the key reached the table, so the missing mark below is not due to a lost
        // key press.
        QCOMPARE(t->currentRow(), 1);
        QCOMPARE(markedText(*m_editor), QStringLiteral("<none>"));
    }

    void clearingMarksAndSelection()
    {
        QsciScintilla &e = *m_editor;
        e.setText(QString());
        m_console->textPadClear(&e); // one empty line: nothing to remove, no failure
        QCOMPARE(markedText(e), QStringLiteral("<none>"));

        e.setText(QStringLiteral("ağaç\nçiçek\nböcek"));
        m_console->add(listOf({record("error", "x", "a.py", 0, 2)}), &e, false);
        QTableWidget *t = m_console->tableWidget;
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(0, 1)).center());
        QCOMPARE(markedText(e), e.text());
        QVERIFY(t->selectionModel()->hasSelection());

        // closeTab() removes the editor's marks and the table's selection but keeps the rows, so
        // the same record can be clicked again below.
        m_console->closeTab(&e);
        QCOMPARE(markedText(e), QStringLiteral("<none>"));
        QVERIFY(!t->selectionModel()->hasSelection());
        QCOMPARE(t->rowCount(), 1);

        // marks live in the editor: clear and add leave them
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(0, 1)).center());
        m_console->clear();
        m_console->add(listOf({record("error", "x", "a.py", 1, 1)}), &e, false);
        QCOMPARE(markedText(e), e.text());
    }

    void aClickAfterTheEditorIsGoneDoesNothing()
    {
        m_editor->setText(QStringLiteral("a\n"));
        m_console->add(listOf({record("error", "x", "a.py", 0, 0)}), m_editor.get(), false);
        // Destroys the editor while its row is still in the table. The console's textPad must turn
        // null by itself, since nothing here tells the console about it.
        m_editor.reset();
        QTableWidget *t = m_console->tableWidget;
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(0, 1)).center());
        QVERIFY(m_console->textPad.isNull());
    }

    void closeButtonIconFollowsThePointer()
    {
        errorconsole::PushButton *b = m_console->closeButton;
        QCOMPARE(iconColour(b->icon()), QColor(Qt::gray));
        // The events are sent straight to the button, so the result does not depend on where the
        // real pointer is. sendEvent() returns after delivery, which lets the icon be checked at
        // once.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(b, &enter);
        QCOMPARE(iconColour(b->icon()), QColor(Qt::blue));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(b, &leave);
        QCOMPARE(iconColour(b->icon()), QColor(Qt::gray));
    }

    void theShippedSoundIsAnMp3()
    {
        // Reads from the build's program folder, not from the temporary one that the other tests
        // use.
        QFile shipped(TempProgramDir::buildProgramDir() + QStringLiteral("/Data/Sounds/error.mp3"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QByteArray head = shipped.read(4);
        // an MPEG audio frame header (no tag is written before it)
        QCOMPARE(quint8(head[0]), quint8(0xff));
        // An MPEG frame starts with eleven set bits: the whole first byte and the top three bits
        // of the second. The mask keeps those three, so a second byte of 0xfb gives 0xe0 and
        // passes.
        QCOMPARE(quint8(head[1]) & 0xe0, 0xe0);
    }

    void mediaPlayerCleansUpAfterAFileItCannotPlay()
    {
        sound::MediaPlayer player;
        // The count is shared by all players, so the test compares with its value beforehand
        // instead of assuming zero.
        const int before = sound::MediaPlayer::activeCount();
        player.play(m_dir->file("Data/Sounds/yok.mp3"));
        // Keeps the event loop running while it polls, for up to ten seconds, because cleanup may
        // happen after play() has returned.
        QTRY_COMPARE_WITH_TIMEOUT(sound::MediaPlayer::activeCount(), before, 10000);
    }

private:
    std::unique_ptr<TempProgramDir> m_dir;
    // Held by value because setPlayer() is given its address; it must outlive the console that
    // each test builds.
    sound::RecordingPlayer m_sounds;
    std::unique_ptr<ErrorConsole> m_console;
    std::unique_ptr<QsciScintilla> m_editor;
};

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestErrorConsole)
#include "tst_errorconsole.moc"
