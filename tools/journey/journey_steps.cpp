// The learner's journey, step by step, as a learner does it: the start page,
// a first script with two errors saved into KivraKutu, the run with the error
// list and the chat-bot's help, a runtime error explained in Turkish, a clean
// run that feeds the code dataset, a snippet from the help menu, find and
// replace, comment toggling and undo, and closing with an unsaved tab.
//
// Each step waits for what the learner would see, with a time-out, and stops
// the journey with a plain message at the first thing that does not work.
#include "journey_driver.h"

#include "Components/ChatBotView/chatbotview.h"
#include "Components/ErrorConsole/errorconsole.h"
#include "Components/FindReplace/findreplacedialog.h"
#include "Components/LeftMenu/Menus/leftmenu.h"
#include "Components/TopMenu/tabmenu.h"
#include "kivra.h"
#include "tabwidget.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>
#include <memory>
#include <nlohmann/json.hpp>

namespace journey {

// ------------------------------------------------------------ the script

const QString kLine1 = QStringLiteral("sayi: int = \"on\"");
// The unknown name gives the second row that step 3 waits for: its line cell must read "2" and its
// message must contain "prnt".
const QString kLine2 = QStringLiteral("prnt(\"Merhaba\")");
const QString kFixed2 = QStringLiteral("print(\"Merhaba\")");
// Takes the place of the string assignment at the start of step 4, so that the division is the one
// error left to report.
const QString kLine1Fixed = QStringLiteral("sayi: int = 10");
// Becomes the third line of the program, which is why step 4 waits for a row whose line cell reads
// "3".
const QString kRuntime = QStringLiteral("print(10 / 0)");
// Must differ from kRuntime only in the one digit before the closing bracket, because step 4 gets
// from one to the other with a single Backspace and a single typed "2".
const QString kClean = QStringLiteral("print(10 / 2)");

// ------------------------------------------------------------ finding things

QWidget *startPage()
{
    // The page is recognised by its class name at run time, so its header is not needed here. It
    // has to be a top-level widget to be found; with none there the result is null, and stepStart
    // polls until that changes.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("StartPage"))
            return w;
    return nullptr;
}

// Null while kivra::main_pointer points to nothing, so stepStart asks again and again instead of
// reading it once at the start.
kivra::MainWindow *mainWindow()
{
    return kivra::main_pointer.data();
}

QString tabTitle(kivra::MainWindow *w, int i)
{
    return w->notebook->tabText(i);
}

// The ribbon button of an action, with its page brought to the front the way
// the learner would: a click on the page's tab.
QWidget *ribbonButton(kivra::MainWindow *w, const QString &text)
{
    // The text must match exactly, with the ampersand in "Bul & Değiştir" included. A matching
    // action that has no widget in its bar is passed over and the search goes on; null means that
    // no bar offers a usable button.
    for (QToolBar *bar : w->findChildren<QToolBar *>()) {
        for (QAction *a : bar->actions()) {
            if (a->text() != text)
                continue;
            QWidget *b = bar->widgetForAction(a);
            if (!b)
                continue;
            // A button on a ribbon page that is not in front is hidden and could not be clicked.
            // The page that holds the button is found by ancestry, and its tab is clicked only if
            // another page is current; a button outside the pages needs no click.
            if (w->tab_widget && w->tab_widget->KivraTabs) {
                QTabWidget *tabs = w->tab_widget->KivraTabs;
                for (int i = 0; i < tabs->count(); ++i) {
                    if (tabs->widget(i)->isAncestorOf(b) && tabs->currentIndex() != i) {
                        QTabBar *tb = tabs->tabBar();
                        QTest::mouseClick(tb, Qt::LeftButton, Qt::NoModifier, tb->tabRect(i).center());
                    }
                }
            }
            return b;
        }
    }
    return nullptr;
}

// Goes through the real button instead of triggering the action, so a button that is missing,
// hidden or disabled stops the journey as it would stop a learner. The null check has to come
// before the wait, whose condition dereferences the button.
void clickRibbon(kivra::MainWindow *w, const QString &text)
{
    QWidget *b = ribbonButton(w, text);
    require(b != nullptr, QStringLiteral("şeritte \"%1\" düğmesi yok").arg(text));
    waitUntil([b] { return b->isVisible() && b->isEnabled(); }, 5000,
              QStringLiteral("şeritteki \"%1\" düğmesi görünür ve etkin değil").arg(text));
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
}

// The visible push button of the chat-bot panel with this text.
QPushButton *chatButton(kivra::MainWindow *w, const QString &text)
{
    if (!w->chatbotview)
        return nullptr;
    // Hidden or disabled buttons do not count, so an earlier answer's button with the same text is
    // passed over once the panel has hidden or disabled it. Steps look a button up again for each
    // answer instead of keeping the pointer.
    for (QPushButton *b : w->chatbotview->findChildren<QPushButton *>())
        if (b->text() == text && b->isVisible() && b->isEnabled())
            return b;
    return nullptr;
}

// The panel's whole text, earlier messages included. Steps therefore wait for a phrase that has
// not appeared before, such as "2. Hata" after "1. Hata", and failure messages quote only its
// tail.
QString chatText(kivra::MainWindow *w)
{
    return w->chatbotview && w->chatbotview->textEdit_message ? w->chatbotview->textEdit_message->toPlainText()
                                                              : QString();
}

QTableWidget *consoleTable(kivra::MainWindow *w)
{
    return w->errorConsole ? w->errorConsole->tableWidget : nullptr;
}

// Gives -1 without a table, which keeps "no table" apart from "no errors": the clean run in step 4
// asks for exactly 0 and would not accept a missing table.
int consoleRows(kivra::MainWindow *w)
{
    QTableWidget *t = consoleTable(w);
    return t ? t->rowCount() : -1;
}

// A missing table, row or item gives an empty text, so a comparison fails with a message instead
// of a crash. The steps read the message from column 1, the file from column 2 and the line
// number, counted from 1, from column 3.
QString cell(kivra::MainWindow *w, int row, int col)
{
    QTableWidget *t = consoleTable(w);
    QTableWidgetItem *i = t ? t->item(row, col) : nullptr;
    return i ? i->text() : QString();
}

// Visibility alone is not enough: the second section of the vertical splitter must also have some
// height. Sizes of {400, 0} count as closed, and {300, 100} as open.
bool consoleOpen(kivra::MainWindow *w)
{
    if (!w->errorConsole || !w->errorConsole->isVisible())
        return false;
    const QList<int> sizes = w->splitterV->sizes();
    return sizes.size() > 1 && sizes.at(1) > 0;
}

// Joins the rows for failure messages, for example "[1] first message | [2] second message".
// Without rows or without a table the loop does not run and the text is empty.
QString consoleRowsText(kivra::MainWindow *w)
{
    QStringList rows;
    for (int r = 0; r < consoleRows(w); ++r)
        rows << QStringLiteral("[%1] %2").arg(cell(w, r, 3), cell(w, r, 1));
    return rows.join(QStringLiteral(" | "));
}

QString lineOf(QsciScintilla *e, int line)
{
    QString t = e->text(line);
    while (t.endsWith(QLatin1Char('\n')) || t.endsWith(QLatin1Char('\r')))
        t.chop(1);
    return t;
}

// Quotes make an empty or space-padded text visible in a message. Line feeds are written as \n
// because the report is read line by line: a real one would cut a FAIL or NOTE entry in two, and
// readReport would lose the rest.
QString shown(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

// Types a text key by key; letters beyond ASCII (the Turkish ones) go as
// key events that carry their text, the way a keyboard layout sends them.
void typeText(QWidget *widget, const QString &text)
{
    // Goes through the text one QChar at a time and sends a press and a release for each, so the
    // widget's own key handling runs, with completion, indentation and undo, as it would not if
    // the text were set directly.
    for (const QChar ch : text) {
        if (ch.unicode() < 128) {
            QTest::keyClick(widget, char(ch.unicode()));
        } else {
            // There is no key code to look up for letters such as "ö" or "ş", so the widget has to
            // take the letter from the event's text.
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
}

// Types the lines as the learner does, Return after each; a word-completion
// list that is open is closed first with Escape, so Return breaks the line.
void typeLines(QsciScintilla *editor, const QStringList &lines, bool lastReturn = true)
{
    for (int i = 0; i < lines.size(); ++i) {
        typeText(editor, lines.at(i));
        if (editor->isListActive())
            QTest::keyClick(editor, Qt::Key_Escape);
        // With two lines and lastReturn false, Return is pressed once, between them; with true it
        // is pressed twice and the text ends in an empty line. Step 2 uses the second form, and
        // step 4 types its last line into that empty line.
        if (i + 1 < lines.size() || lastReturn)
            QTest::keyClick(editor, Qt::Key_Return);
    }
}

// The click that gives the focus also moves the caret and drops a selection. Callers that type
// into existing text must place the caret afterwards, with Ctrl+Home or Ctrl+End; in an empty
// editor this does not matter.
void focusEditor(QsciScintilla *editor)
{
    editor->activateWindow();
    QWidget *vp = editor->viewport();
    // The lower right corner is clear of the margins on the left, where a click would have another
    // meaning than placing the caret.
    QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, QPoint(vp->width() - 20, vp->height() - 20));
    waitUntil([editor] { return editor->hasFocus() || editor->viewport()->hasFocus(); }, 5000,
              QStringLiteral("düzenleyici klavye odağını almadı"));
}

namespace {

// Asks Scintilla for the indicator's value at each position from the start of the line up to, but
// not including, its line end; one marked position is enough. An empty line has no positions and
// gives false. The line counts from 0.
bool indicatorOnLine(QsciScintilla *e, int line)
{
    const long start = e->positionFromLineIndex(line, 0);
    const long end = e->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
    for (long p = start; p < end; ++p)
        if (e->SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, errorconsole::ErrorConsole::indicatorNumber, p))
            return true;
    return false;
}

// Lists the files directly in the folder, without subfolders, as full paths in sorted order. A
// folder that does not exist yet gives an empty list, so the first copy ever written still counts
// as growth from 0 to 1.
QStringList datasetFiles(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext())
        out << it.next();
    out.sort();
    return out;
}

// An unreadable file gives empty bytes, which then fail the caller's comparison; in step 2 they
// make the JSON parser throw, and that is caught there.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Clicks a row of the error list, where the learner clicks.
void clickConsoleRow(kivra::MainWindow *w, int row)
{
    // Call this only after consoleRows has shown that the row exists. The item's rectangle is in
    // viewport coordinates, so the click has to go to the viewport and not to the table itself.
    QTableWidget *t = consoleTable(w);
    const QRect r = t->visualItemRect(t->item(row, 1));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

// ------------------------------------------------------------ the steps

// The start page with its empty recent list; its entry "Yeni" opens the
// main window.
void leaveStartPage(Driver &d, kivra::MainWindow *w, QWidget *page)
{
    require(!w->isVisible(), QStringLiteral("ana pencere başlangıç sayfasıyla birlikte açık"));

    // The recent list is empty and says so.
    QListWidget *menu = nullptr;
    // The page has more than one list. The one named lwMenu is kept for the click below; each
    // other list must be empty if it is visible, while hidden ones are not judged.
    for (QListWidget *l : page->findChildren<QListWidget *>()) {
        if (l->objectName() == QLatin1String("lwMenu")) {
            menu = l;
            continue;
        }
        if (l->isVisible())
            require(l->count() == 0, QStringLiteral("son kullanılan dosyalar listesi boş değil (%1 satır)").arg(l->count()));
    }
    QWidget *placeholder = nullptr;
    for (QWidget *c : page->findChildren<QWidget *>())
        if (c->inherits("UcEmptyRecent"))
            placeholder = c;
    require(placeholder && placeholder->isVisible(),
            QStringLiteral("boş son kullanılanlar listesinin açıklaması görünmüyor"));
    require(menu != nullptr, QStringLiteral("başlangıç sayfasında menü yok"));

    QListWidgetItem *yeni = nullptr;
    // The entries are widgets set on the items, so the text is looked for in their labels and not
    // in the item. Items without a widget are skipped, and the loop ends once an entry has been
    // found.
    for (int i = 0; i < menu->count() && !yeni; ++i) {
        QWidget *iw = menu->itemWidget(menu->item(i));
        if (!iw)
            continue;
        for (QLabel *l : iw->findChildren<QLabel *>())
            if (l->text() == QLatin1String("Yeni"))
                yeni = menu->item(i);
    }
    require(yeni != nullptr, QStringLiteral("başlangıç sayfasının menüsünde \"Yeni\" yok"));
    d.guideShot(QStringLiteral("baslangic"), page);

    QTest::mouseClick(menu->viewport(), Qt::LeftButton, Qt::NoModifier, menu->visualItemRect(yeni).center());
    waitUntil([&] { return w->isVisible() && !page->isVisible(); }, 10000,
              QStringLiteral("\"Yeni\" ana pencereyi açıp başlangıç sayfasını kapatmadı"));
}

// Takes the window pointer by reference because this step is the one that fills it in; walk hands
// the same pointer to the later steps.
void stepStart(Driver &d, kivra::MainWindow *&w)
{
    d.beginStep(1, QStringLiteral("başlangıç sayfası; \"Yeni\" ana pencereyi bir \"Program*\" sekmesiyle açar"), 60000);
    // Each poll assigns w anew, so once the wait has ended it is known to be set. The lines below
    // use it without another check.
    waitUntil([&] { return (w = mainWindow()) != nullptr; }, 30000, QStringLiteral("ana pencere kurulmadı"));
    QWidget *page = nullptr;
    waitUntil([&] { return (page = startPage()) != nullptr && page->isVisible(); }, 30000,
              QStringLiteral("başlangıç sayfası görünmedi"));
    leaveStartPage(d, w, page);
    waitUntil([&] { return w->notebook->count() == 1; }, 5000,
              QStringLiteral("ana pencerede bir sekme açılmadı (%1 sekme)").arg(w->notebook->count()));
    // The guide's pictures show the window at its smallest size, the one a
    // small school laptop gives it, so they fit the pages.
    if (d.guide()) {
        w->resize(w->minimumSize());
        waitUntil([&] { return w->size() == w->minimumSize(); }, 5000, QStringLiteral("pencere küçültülemedi"));
    }
    // A fresh tab carries the star before anything has been typed. Step 2 expects the same title
    // after typing, so the star alone does not tell whether the learner has changed the tab.
    require(tabTitle(w, 0) == QLatin1String("Program*"),
            QStringLiteral("yeni sekmenin başlığı \"Program*\" değil: %1").arg(shown(tabTitle(w, 0))));
    require(w->textPad && w->textPad->text().isEmpty(), QStringLiteral("yeni sekmenin düzenleyicisi boş değil"));
    // The splash screen has gone by now at the latest.
    waitUntil([] {
        // A splash screen that has been destroyed passes just like one that is hidden; only a
        // visible one keeps the wait going.
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->inherits("UcSplashScreen") && t->isVisible())
                return false;
        return true;
    }, 10000, QStringLiteral("açılış ekranı kapanmadı"));
    d.guideShot(QStringLiteral("ana_pencere"), w);
    d.endStep(QStringLiteral("yeni"));
}

// Writes savedPath only after the tab title, the file's bytes and the recent list have been
// checked. Step 4 relies on it to read back what a run has saved.
void stepWriteAndSave(Driver &d, kivra::MainWindow *w, QString *savedPath)
{
    d.beginStep(2, QStringLiteral("bir betik yazmak ve KivraKutu içine ilk.py olarak kaydetmek"), 60000);
    kivra::CodeEditor *editor = w->textPad;
    require(editor != nullptr, QStringLiteral("geçerli düzenleyici yok"));
    focusEditor(editor);
    typeLines(editor, {kLine1, kLine2});
    const QString expected = kLine1 + QLatin1Char('\n') + kLine2 + QLatin1Char('\n');
    // The comparison is exact, so it also catches characters that the editor adds by itself, such
    // as a second quote, a closing bracket or an indentation. The expected text ends in a line
    // feed because typeLines pressed Return after the last line too.
    require(editor->text() == expected,
            QStringLiteral("yazılan metin düzenleyicide başka: %1").arg(shown(editor->text())));
    require(tabTitle(w, 0) == QLatin1String("Program*"),
            QStringLiteral("yazdıktan sonra sekme başlığı \"Program*\" değil: %1").arg(shown(tabTitle(w, 0))));
    d.guideShot(QStringLiteral("yazmak"), w->notebook);

    QString dialogFolder;
    // The expectation is set up before the button is clicked, because a modal dialog can keep that
    // click from returning until it has been answered. The handler writes into the local
    // dialogFolder, so the function must not go on before the wait for seen has ended.
    auto saveDialog = d.expect(
        QStringLiteral("kaydetme penceresi"), [](QWidget *m) { return qobject_cast<QFileDialog *>(m) != nullptr; },
        [&d, &dialogFolder](QWidget *m) {
            auto *dialog = qobject_cast<QFileDialog *>(m);
            dialogFolder = dialog->directory().absolutePath();
            // This is the object name that Qt's own file dialog gives its name field. If the field
            // is missing, the dialog is rejected so that it does not stay open; no file is saved
            // then, and the wait for the title "ilk.py" reports it.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!name) {
                dialog->reject();
                return;
            }
            name->setFocus();
            typeText(name, QStringLiteral("ilk.py"));
            d.guideShot(QStringLiteral("kaydet_penceresi"), dialog);
            QTest::keyClick(name, Qt::Key_Return);
        });
    clickRibbon(w, QStringLiteral("Kaydet"));
    waitUntil([&] { return saveDialog->seen; }, 10000, QStringLiteral("\"Kaydet\" kaydetme penceresini açmadı"));
    require(dialogFolder.endsWith(QStringLiteral("/KivraKutu")),
            QStringLiteral("kaydetme penceresi KivraKutu klasöründe açılmadı: %1").arg(dialogFolder));
    require(QFileInfo(dialogFolder).isDir(), QStringLiteral("KivraKutu klasörü oluşturulmadı: ") + dialogFolder);
    const QString path = dialogFolder + QStringLiteral("/ilk.py");
    // The new title is taken as the sign that saving has finished; the editor's file name and the
    // file itself are read only after it.
    waitUntil([&] { return tabTitle(w, 0) == QLatin1String("ilk.py"); }, 10000,
              QStringLiteral("kaydettikten sonra sekme başlığı \"ilk.py\" olmadı: %1").arg(shown(tabTitle(w, 0))));
    require(QFileInfo(editor->filename).absoluteFilePath() == QFileInfo(path).absoluteFilePath(),
            QStringLiteral("düzenleyicinin dosyası %1, beklenen %2").arg(editor->filename, path));
    // Compares bytes, so the file must be UTF-8 with plain line feeds and without a byte order
    // mark or an added last line.
    require(readAll(path) == expected.toUtf8(),
            QStringLiteral("dosyaya yazılan metin başka: %1").arg(shown(QString::fromUtf8(readAll(path)))));

    // The recent list holds the file, newest first.
    const QString recents = Configuration::getHomeDir() + QStringLiteral("Data/recents.json");
    nlohmann::ordered_json list;
    // The parser throws on an empty or broken file, and that becomes a message of the journey. A
    // valid document without "files" throws nothing: the list stays null and fails the array check
    // that follows.
    try {
        const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(readAll(recents).toStdString());
        if (doc.is_object() && doc.contains("files"))
            list = doc["files"];
    } catch (const std::exception &e) {
        fail(QStringLiteral("son kullanılanlar dosyası okunamadı (%1): %2").arg(recents, QString::fromUtf8(e.what())));
    }
    require(list.is_array() && !list.empty(), QStringLiteral("son kullanılanlar listesi boş kaldı"));
    const QString first = QString::fromStdString(list.at(0).value("filepath", std::string()));
    require(QFileInfo(first).absoluteFilePath() == QFileInfo(path).absoluteFilePath()
                && list.at(0).value("filename", std::string()) == "ilk.py",
            QStringLiteral("son kullanılanlar listesinin başında ilk.py yok: %1")
                .arg(QString::fromStdString(list.dump())));
    *savedPath = path;
    d.guideShot(QStringLiteral("kaydedildi"), w);

    // The ribbon's list of recent files shows it too; Escape closes it.
    int recentRows = -1;
    bool named = false;
    // The popup is recognised by comparing with w->historyWindow, which is read at the moment of
    // the comparison, because the window may be created only by the click below. The handler just
    // records what it sees; the checks follow after Escape, so a failed one does not leave the
    // popup open.
    auto popup = d.expect(
        QStringLiteral("son kullanılan dosyalar listesi"), [w](QWidget *m) { return m == w->historyWindow.data(); },
        [&, w](QWidget *m) {
            if (QListWidget *recent = w->lw_recent; recent && recent->isVisible()) {
                recentRows = recent->count();
                if (QWidget *row = recentRows > 0 ? recent->itemWidget(recent->item(0)) : nullptr)
                    for (QLabel *l : row->findChildren<QLabel *>())
                        named = named || l->text() == QLatin1String("ilk.py");
            }
            d.guideShot(QStringLiteral("son_dosyalar"), m);
            QTest::keyClick(m, Qt::Key_Escape);
        });
    clickRibbon(w, QStringLiteral("Son Kullanılan Dosyalar"));
    waitUntil([&] { return popup->seen; }, 5000, QStringLiteral("\"Son Kullanılan Dosyalar\" listesi açılmadı"));
    // Either a cleared pointer or a hidden window counts as closed, since the popup may be
    // destroyed or kept for the next time.
    waitUntil([&] { return !w->historyWindow || !w->historyWindow->isVisible(); }, 5000,
              QStringLiteral("son kullanılan dosyalar listesi Esc ile kapanmadı"));
    // Exactly one row is right because the start page's list was empty in step 1 and one file has
    // been saved since. The starting value of -1 remains if the list was not visible in the popup.
    require(recentRows == 1, QStringLiteral("son kullanılan dosyalar listesinde bir satır yok (%1)").arg(recentRows));
    require(named, QStringLiteral("son kullanılan dosyalar listesinde ilk.py görünmüyor"));
    d.endStep(QStringLiteral("kaydet"));
}

void stepRunWithErrors(Driver &d, kivra::MainWindow *w)
{
    d.beginStep(3, QStringLiteral("çalıştırmak: hata listesi, işaretler ve sohbet robotunun yardımı"), 150000);
    kivra::CodeEditor *editor = w->textPad;
    click(w->btnRun, QStringLiteral("çalıştır düğmesi"));
    waitUntil([&] { return consoleRows(w) == 2; }, 90000,
              QStringLiteral("tür denetiminin iki hatası hata listesine gelmedi (satırlar: %1)").arg(consoleRowsText(w)));
    require(consoleOpen(w), QStringLiteral("hata listesi açılmadı"));
    require(cell(w, 0, 3) == QLatin1String("1") && cell(w, 1, 3) == QLatin1String("2"),
            QStringLiteral("hataların satırları 1 ve 2 değil: %1").arg(consoleRowsText(w)));
    require(cell(w, 1, 1).contains(QLatin1String("prnt")),
            QStringLiteral("ikinci hata yanlış yazılmış adı söylemiyor: %1").arg(consoleRowsText(w)));
    require(cell(w, 0, 2) == QLatin1String("ilk.py") || cell(w, 0, 2).endsWith(QLatin1String("ilk.py")),
            QStringLiteral("hata listesi dosyayı göstermiyor: %1").arg(cell(w, 0, 2)));

    // A click on a row marks its line in the editor.
    clickConsoleRow(w, 1);
    waitUntil([&] { return indicatorOnLine(editor, 1); }, 5000,
              QStringLiteral("hata satırına tıklamak düzenleyicide ikinci satırı işaretlemedi"));
    require(!indicatorOnLine(editor, 0), QStringLiteral("ikinci hataya tıklayınca birinci satır da işaretli"));
    d.guideShot(QStringLiteral("hata_listesi"), w->splitterV);

    // The chat-bot offers to explain them.
    waitUntil([&] { return chatText(w).contains(QStringLiteral("2 adet hata bulunmuştur")); }, 20000,
              QStringLiteral("sohbet robotu hataları açıklamayı önermedi; panelde: %1").arg(shown(chatText(w).right(300))));
    require(w->chatbotview->isVisible() && w->chatbotview->form && w->chatbotview->form->isVisible(),
            QStringLiteral("sohbet robotu paneli görünmüyor"));
    // Assigned inside the wait and looked up again for the second answer, because the panel may
    // have put new buttons in place of the old ones by then.
    QPushButton *evet = nullptr;
    waitUntil([&] { return (evet = chatButton(w, QStringLiteral("Evet"))) != nullptr; }, 10000,
              QStringLiteral("sohbet robotunda \"Evet\" düğmesi yok"));
    d.guideShot(QStringLiteral("robot_soru"), w->chatbotview);
    click(evet, QStringLiteral("\"Evet\" düğmesi"));
    waitUntil([&] { return chatText(w).contains(QStringLiteral("1. Hata")); }, 20000,
              QStringLiteral("\"Evet\"ten sonra birinci hatanın açıklaması gelmedi; panelde: %1")
                  .arg(shown(chatText(w).right(300))));
    // The bot is to explain one error per "Evet". Without this check, a bot that explained both at
    // once would also pass the wait for "2. Hata" below.
    require(!chatText(w).contains(QStringLiteral("2. Hata")), QStringLiteral("iki hata birden açıklandı"));
    d.guideShot(QStringLiteral("robot_aciklama"), w->chatbotview);

    // At the second error the suggested line goes into the editor.
    waitUntil([&] { return (evet = chatButton(w, QStringLiteral("Evet"))) != nullptr; }, 10000,
              QStringLiteral("birinci hatadan sonra \"Evet\" (diğer hatalar) düğmesi yok"));
    click(evet, QStringLiteral("\"Evet\" düğmesi"));
    waitUntil([&] { return chatText(w).contains(QStringLiteral("2. Hata")); }, 20000,
              QStringLiteral("ikinci hatanın açıklaması gelmedi; panelde: %1").arg(shown(chatText(w).right(300))));
    QPushButton *fix = nullptr;
    waitUntil([&] { return (fix = chatButton(w, QStringLiteral("Hatalı Satırı Düzelt"))) != nullptr; }, 10000,
              QStringLiteral("ikinci hatada \"Hatalı Satırı Düzelt\" düğmesi yok; panelde: %1")
                  .arg(shown(chatText(w).right(400))));
    // The suggestion is checked in the panel before the click, so a wrong suggestion is told apart
    // from a right one that is put into the editor wrongly.
    require(chatText(w).contains(kFixed2),
            QStringLiteral("önerilen satır %1 değil; panelde: %2").arg(kFixed2, shown(chatText(w).right(400))));
    d.guideShot(QStringLiteral("robot_oneri"), w->chatbotview);
    click(fix, QStringLiteral("\"Hatalı Satırı Düzelt\" düğmesi"));
    waitUntil([&] { return lineOf(editor, 1) == kFixed2; }, 10000,
              QStringLiteral("\"Hatalı Satırı Düzelt\" satırı düzeltmedi: %1").arg(shown(lineOf(editor, 1))));
    require(lineOf(editor, 0) == kLine1, QStringLiteral("düzeltme başka bir satırı da değiştirdi"));
    waitUntil([&] { return chatText(w).contains(QStringLiteral("Hatalı satır düzeltildi")); }, 10000,
              QStringLiteral("robot düzeltmeyi bildirmedi"));
    // The fix changes only the editor. The file on disk keeps the misspelled name until the next
    // run saves it, which step 4 checks.
    require(tabTitle(w, 0).contains(QLatin1Char('*')),
            QStringLiteral("düzeltilen dosyanın sekmesi kaydedilmemiş görünmüyor: %1").arg(tabTitle(w, 0)));
    d.guideShot(QStringLiteral("duzeltildi"), w);

    // A question of the learner's own.
    QLineEdit *input = w->chatbotview->lineEdit_sendMessage;
    click(input, QStringLiteral("sohbet robotunun mesaj kutusu"));
    typeText(input, QStringLiteral("döngüler nedir"));
    QTest::keyClick(input, Qt::Key_Return);
    waitUntil([&] { return chatText(w).contains(QStringLiteral("bir işi tekrar tekrar yapmanı sağlar")); }, 10000,
              QStringLiteral("robot \"döngüler nedir\" sorusuna döngüleri anlatarak cevap vermedi; panelde: %1")
                  .arg(shown(chatText(w).right(400))));
    // An answer may offer topics as buttons; waiting for one of them shows that they are ready to
    // click and not merely part of the text.
    waitUntil([&] { return chatButton(w, QStringLiteral("koşula bağlı tekrarlar")) != nullptr; }, 10000,
              QStringLiteral("robotun cevabında seçenek düğmeleri yok"));
    d.guideShot(QStringLiteral("robot_sohbet"), w->chatbotview);
    d.endStep(QStringLiteral("calistir_hatalar"));
}

// Starts from the text that step 3 left: the old first line, the corrected second line and an
// empty third line. The exact comparison after typing fails if an earlier step leaves something
// else.
void stepRuntimeError(Driver &d, kivra::MainWindow *w, const QString &path)
{
    d.beginStep(4, QStringLiteral("çalışma hatası (10 / 0) Türkçe açıklanır; temiz çalışma programı bir kez veri kümesine kopyalar"),
                180000);
    kivra::CodeEditor *editor = w->textPad;
    focusEditor(editor);
    // The first line gets a number, and a new last line divides by zero.
    QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
    // Shift+End selects the first line without its line end, so the typed text replaces it in
    // place. No Return may follow, or an empty line would push the second line down.
    QTest::keyClick(editor, Qt::Key_End, Qt::ShiftModifier);
    typeLines(editor, {kLine1Fixed}, false);
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    typeLines(editor, {kRuntime}, false);
    const QString runtimeText = kLine1Fixed + QLatin1Char('\n') + kFixed2 + QLatin1Char('\n') + kRuntime;
    require(editor->text() == runtimeText, QStringLiteral("düzenleyicideki metin başka: %1").arg(shown(editor->text())));

    click(w->btnRun, QStringLiteral("çalıştır düğmesi"));
    // Read directly after the click, without a wait: the run has to save the file before the click
    // returns, not at some later time.
    require(readAll(path) == runtimeText.toUtf8(), QStringLiteral("çalıştır dosyayı önce kaydetmedi"));
    waitUntil([&] { return consoleRows(w) == 1 && cell(w, 0, 3) == QLatin1String("3"); }, 90000,
              QStringLiteral("çalışma hatası 3. satırda hata listesine gelmedi (satırlar: %1)").arg(consoleRowsText(w)));
    const QString explanation = cell(w, 0, 1);
    // Python's own message for this error is in English, so the Turkish word for zero shows that
    // an explanation has replaced it.
    require(explanation.contains(QStringLiteral("sıfır"), Qt::CaseInsensitive),
            QStringLiteral("çalışma hatasının açıklaması Türkçe değil: %1").arg(shown(explanation)));
    require(consoleOpen(w), QStringLiteral("çalışma hatasında hata listesi açılmadı"));
    d.note(QStringLiteral("çalışma hatası: ") + explanation);
    d.guideShot(QStringLiteral("calisma_hatasi"), w->splitterV);

    // The fix: the last line divides by two; the clean run copies the
    // program into the dataset once.
    const QString dataset = Configuration::getHomeDir() + QStringLiteral("Data/CodeDataset");
    // The copies are judged by comparing the folder before and after the run, so files that were
    // already there do not disturb the count.
    const QStringList before = datasetFiles(dataset);
    focusEditor(editor);
    // From the end of "print(10 / 0)" one step left puts the caret before the bracket; Backspace
    // removes the 0 and the typed 2 makes it "print(10 / 2)".
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_Backspace);
    typeText(editor, QStringLiteral("2"));
    const QString cleanText = kLine1Fixed + QLatin1Char('\n') + kFixed2 + QLatin1Char('\n') + kClean;
    require(editor->text() == cleanText, QStringLiteral("düzenleyicideki metin başka: %1").arg(shown(editor->text())));
    click(w->btnRun, QStringLiteral("çalıştır düğmesi"));
    waitUntil([&] { return datasetFiles(dataset).size() > before.size(); }, 90000,
              QStringLiteral("temiz çalışmadan sonra program Data/CodeDataset içine kopyalanmadı"));
    require(consoleRows(w) == 0 && !consoleOpen(w),
            QStringLiteral("temiz çalışmada hata listesi boşalıp kapanmadı (satırlar: %1)").arg(consoleRowsText(w)));
    // "Once": the poll goes on ticking; a few hundred ticks later there is
    // still one copy.
    require(w->timer != nullptr, QStringLiteral("çalışma sonucu yoklaması yok"));
    int ticks = 0;
    // The receiver of the connection below. It is destroyed before ticks when the function is
    // left, which cuts the connection, so the timer does not go on calling a lambda that refers to
    // a variable that is gone.
    QObject context;
    QObject::connect(w->timer, &QTimer::timeout, &context, [&ticks] { ++ticks; });
    // A timer that has stopped also ends the wait, since it cannot start another copy. Otherwise
    // 300 ticks must pass before the copies are counted.
    waitUntil([&] { return ticks >= 300 || !w->timer->isActive(); }, 30000,
              QStringLiteral("çalışma sonucu yoklaması ilerlemiyor"));
    const QStringList after = datasetFiles(dataset);
    require(after.size() == before.size() + 1,
            QStringLiteral("veri kümesine %1 kopya yazıldı, bir olmalıydı").arg(after.size() - before.size()));
    QString added;
    for (const QString &f : after)
        if (!before.contains(f))
            added = f;
    // Eleven characters and a value of at least 10000000000, the smallest number with eleven
    // digits, are both required. A name with letters converts to 0, and "00000000123" to 123, so
    // both fail although their length is right.
    require(QFileInfo(added).completeBaseName().size() == 11
                && QFileInfo(added).completeBaseName().toULongLong() >= 10000000000ULL,
            QStringLiteral("kopyanın adı 11 basamaklı bir sayı değil: %1").arg(QFileInfo(added).fileName()));
    require(readAll(added) == cleanText.toUtf8(),
            QStringLiteral("kopyanın içeriği programla aynı değil: %1").arg(shown(QString::fromUtf8(readAll(added)))));
    d.note(QStringLiteral("veri kümesine kopya: ") + QFileInfo(added).fileName());
    d.endStep(QStringLiteral("calisma_hatasi"));
}

// Sends the drag events straight to the viewport, in the order of a real drag: enter, move, drop.
// A refused enter ends it, as it would for a learner, and is reported through accepted. The events
// only point to the data, which stays the caller's and must outlive the call.
void dragInto(QsciScintilla *editor, const QMimeData *data, bool *accepted)
{
    QWidget *vp = editor->viewport();
    const QPoint at(30, 12);
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &enter);
    *accepted = enter.isAccepted();
    if (!*accepted)
        return;
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &drop);
}

// Works in a second tab and leaves ilk.py alone in the first. The snippet stays there unsaved at
// the end, which is what step 6 needs for the question on closing.
void stepHelpFindCommentUndo(Driver &d, kivra::MainWindow *w)
{
    d.beginStep(5, QStringLiteral("yardım menüsünden yeni sekmeye kod parçası, bul ve değiştir, yorum işareti, geri al"),
                60000);
    clickRibbon(w, QStringLiteral("Yeni"));
    waitUntil([&] { return w->notebook->count() == 2 && w->notebook->currentIndex() == 1; }, 5000,
              QStringLiteral("\"Yeni\" ikinci bir sekme açmadı"));
    require(tabTitle(w, 1) == QLatin1String("Program*"),
            QStringLiteral("ikinci sekmenin başlığı \"Program*\" değil: %1").arg(shown(tabTitle(w, 1))));
    // Read again after the new tab has opened: textPad follows the current tab, and a pointer kept
    // from before would still mean the editor of ilk.py.
    kivra::CodeEditor *editor = w->textPad;
    require(editor && editor->text().isEmpty(), QStringLiteral("yeni sekme boş değil"));

    // The help category "Döngüler", its first topic and first snippet.
    QToolButton *category = nullptr;
    for (QToolButton *b : qAsConst(w->menus->toolButtons))
        if (b->text() == QStringLiteral("Döngüler"))
            category = b;
    click(category, QStringLiteral("yardım menüsünün \"Döngüler\" konusu"));
    QTreeView *tree = w->menus->treeView;
    waitUntil([&] { return tree->isVisible() && tree->model() && tree->model()->rowCount() > 0; }, 5000,
              QStringLiteral("\"Döngüler\" konularının ağacı görünmedi"));
    QAbstractItemModel *model = tree->model();
    const QModelIndex topic = model->index(0, 0);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(topic).center());
    // The click may already have opened the topic; this covers the case where it only selected it.
    // The snippet lies two levels further down, below the first sub-topic, and both levels must be
    // open for it to show in the picture.
    if (!tree->isExpanded(topic))
        tree->expand(topic);
    const QModelIndex sub = model->index(0, 0, topic);
    if (!tree->isExpanded(sub))
        tree->expand(sub);
    const QModelIndex snippet = model->index(0, 0, sub);
    require(snippet.isValid(), QStringLiteral("\"Döngüler\" altında kod parçası yok"));
    tree->scrollTo(snippet);
    const QString snippetText = snippet.data().toString();
    // mimeData returns a new object that belongs to the caller, so it is held here until the drop
    // has been delivered.
    std::unique_ptr<QMimeData> data(model->mimeData({snippet}));
    require(data && data->hasText() && data->text() == snippetText,
            QStringLiteral("kod parçası sürüklenecek metni taşımıyor"));
    d.guideShot(QStringLiteral("yardim_menusu"), w);
    bool accepted = false;
    dragInto(editor, data.get(), &accepted);
    require(accepted, QStringLiteral("düzenleyici sürüklenen kod parçasını kabul etmedi"));
    waitUntil([&] { return editor->text() == snippetText; }, 5000,
              QStringLiteral("bırakılan kod parçası düzenleyicide değil: %1").arg(shown(editor->text())));
    d.guideShot(QStringLiteral("parca_birakildi"), w);

    // Find and replace: a word of the snippet for another.
    const QString word = QStringLiteral("Python");
    // The later check of the box's text also needs the word to occur exactly once in the snippet,
    // because the text expected there begins with "1 Adet".
    require(snippetText.contains(word), QStringLiteral("kod parçasında \"%1\" yok: %2").arg(word, shown(snippetText)));
    const QString replacement = QStringLiteral("Merhaba");
    QString expectedText = snippetText;
    expectedText.replace(word, replacement);
    bool replacedSeen = false;
    // The second expectation is made inside the handler of the first, so its place is prepared out
    // here for the checks that follow. It stays null if the handler does not get that far, and the
    // check on *countBox then says so.
    auto countBox = std::make_shared<std::shared_ptr<Expected>>();
    auto dialogSeen = d.expect(
        QStringLiteral("bul ve değiştir penceresi"),
        [](QWidget *m) { return qobject_cast<FindReplaceDialog *>(m) != nullptr; },
        [&](QWidget *m) {
            auto *dialog = qobject_cast<FindReplaceDialog *>(m);
            QTabBar *bar = dialog->tabWidget->tabBar();
            for (int i = 0; i < bar->count(); ++i)
                if (bar->tabText(i).contains(QStringLiteral("Değiştir")))
                    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
            QTest::mouseClick(dialog->replace_findText, Qt::LeftButton);
            typeText(dialog->replace_findText, word);
            QTest::mouseClick(dialog->replace_replaceText, Qt::LeftButton);
            typeText(dialog->replace_replaceText, replacement);
            d.guideShot(QStringLiteral("bul_degistir"), dialog);
            *countBox = d.expect(
                QStringLiteral("değiştirme sonucu kutusu"), [](QWidget *b) { return qobject_cast<QMessageBox *>(b); },
                [](QWidget *b) {
                    // The result box may hold up the click on the replace button until it is
                    // closed. Pressing "Tamam", or ending the box if that button is missing, lets
                    // the handler go on.
                    if (QAbstractButton *ok = buttonOf(b, QStringLiteral("Tamam")))
                        ok->click();
                    else
                        static_cast<QMessageBox *>(b)->done(0);
                });
            QTest::mouseClick(dialog->replaceAllButton, Qt::LeftButton);
            // Recorded while the dialog is still open. The check after closing accepts this or the
            // text at that time, so a replacement that arrives slightly later passes too.
            replacedSeen = editor->text() == expectedText;
            dialog->close();
        });
    clickRibbon(w, QStringLiteral("Bul & Değiştir"));
    waitUntil([&] { return dialogSeen->seen; }, 5000, QStringLiteral("\"Bul & Değiştir\" penceresini açmadı"));
    waitUntil([&] {
        // Looks through the top-level widgets instead of keeping a pointer to the dialog, which
        // may be deleted when it closes.
        for (QWidget *t : QApplication::topLevelWidgets())
            if (qobject_cast<FindReplaceDialog *>(t) && t->isVisible())
                return false;
        return true;
    }, 5000, QStringLiteral("bul ve değiştir penceresi kapanmadı"));
    require(replacedSeen || editor->text() == expectedText,
            QStringLiteral("\"Tümünü Değiştir\" sözcüğü değiştirmedi: %1").arg(shown(editor->text())));
    const QString told = QStringLiteral("1 Adet \"%1\" İfadesi \"%2\" ile Değiştirildi.").arg(word, replacement);
    require(*countBox && (*countBox)->seen, QStringLiteral("\"Tümünü Değiştir\" kaç kelimenin değiştiğini söylemedi"));
    require((*countBox)->text == told,
            QStringLiteral("değiştirme kutusunun metni başka: %1").arg(shown((*countBox)->text)));

    // Comment toggling on the first line, and undo.
    focusEditor(editor);
    QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
    const QString firstLine = lineOf(editor, 0);
    QTest::keyClick(editor, Qt::Key_K, Qt::ControlModifier);
    waitUntil([&] { return lineOf(editor, 0).startsWith(QLatin1Char('#')); }, 5000,
              QStringLiteral("Ctrl+K ilk satıra yorum işareti koymadı: %1").arg(shown(lineOf(editor, 0))));
    // The line is compared without its outer spaces, so the mark may stand before the indentation,
    // and a space after the mark is fine as well.
    require(lineOf(editor, 0).contains(firstLine.trimmed()),
            QStringLiteral("yorum işareti satırın kendisini değiştirdi: %1").arg(shown(lineOf(editor, 0))));
    d.guideShot(QStringLiteral("yorum"), editor);
    clickRibbon(w, QStringLiteral("Geri Al"));
    // A single undo must take back the whole comment mark and nothing else: the text has to return
    // to the state after the replacement, not to the original snippet.
    waitUntil([&] { return editor->text() == expectedText; }, 5000,
              QStringLiteral("\"Geri Al\" yorum işaretini geri almadı: %1").arg(shown(editor->text())));
    d.endStep(QStringLiteral("yardim_bul_yorum"));
}

// Expects the two tabs from step 5, the second with its unsaved snippet. Has to be the last step,
// because it closes the window and with it the tabs.
void stepClose(Driver &d, kivra::MainWindow *w)
{
    d.beginStep(6, QStringLiteral("kaydedilmemiş sekmeyle pencereyi kapatmak: soru, \"Hayır\", program çıkar"), 30000);
    require(w->notebook->count() == 2, QStringLiteral("kapatmadan önce iki sekme bekleniyordu"));
    // Must be set up before close() is called: the question is answered while that call is still
    // running. This is why the checks after it read the result at once, without waiting.
    auto question = d.expect(
        QStringLiteral("kaydetme sorusu"), [](QWidget *m) { return qobject_cast<QMessageBox *>(m) != nullptr; },
        [&d](QWidget *m) {
            d.guideShot(QStringLiteral("kapatma_sorusu"), m);
            QAbstractButton *no = buttonOf(m, QStringLiteral("Hayır"));
            if (no)
                no->click();
            else
                static_cast<QMessageBox *>(m)->done(0);
        });
    d.shot(QStringLiteral("06-kapatmadan-once"));
    // What the window manager's close button does.
    static_cast<QWidget *>(w)->close();
    require(question->seen, QStringLiteral("kaydedilmemiş sekme için soru sorulmadı"));
    require(question->text == QStringLiteral("Dosya Kaydedilmedi<br><br>Şimdi Kaydet ?"),
            QStringLiteral("sorunun metni başka: %1").arg(shown(question->text)));
    require(question->buttons.contains(QStringLiteral("Hayır")) && question->buttons.contains(QStringLiteral("Evet")),
            QStringLiteral("soruda \"Evet\" ve \"Hayır\" yok: %1").arg(question->buttons.join(QStringLiteral(", "))));
    // A refused close would leave the window visible, as happens when a learner cancels; "Hayır"
    // has to discard the text and let the close go through.
    require(!w->isVisible(), QStringLiteral("\"Hayır\"dan sonra pencere açık kaldı"));
    require(w->notebook->count() == 0, QStringLiteral("kapatınca sekmeler kapanmadı"));
    d.endStep(QStringLiteral("kapat"));
}

} // namespace

// The order is fixed, as each step starts from what the one before left. Step 1 sets w and step 2
// sets path; step 3 needs the two faulty lines, step 4 the corrected second line, and step 6 the
// unsaved tab of step 5. A step cannot be left out or moved without changing those after it.
void walk(Driver &d)
{
    kivra::MainWindow *w = nullptr;
    QString path;
    stepStart(d, w);
    stepWriteAndSave(d, w, &path);
    stepRunWithErrors(d, w);
    stepRuntimeError(d, w, path);
    stepHelpFindCommentUndo(d, w);
    stepClose(d, w);
}

} // namespace journey
