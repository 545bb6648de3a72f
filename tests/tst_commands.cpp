// The main window's file, tool and dialog commands on the real window: new,
// open (strict UTF-8, line ends, the user folder), save and save as (with
// and without ".py", the overwrite question, the real file dialog), the
// example, refresh, closing, print, interpreter and terminal, the dialogs,
// centring, and the recent-file popup with its row widget.
#include "Components/ExamProcesses/examwindow.h"
#include "Components/FindReplace/findreplacedialog.h"
#include "Components/TopMenu/Settings/pmdialog.h"
#include "Components/TopMenu/Settings/settingsdialog.h"
#include "Components/TopMenu/uc_sp_recentitem.h"
#include "Components/TopMenu/toolbar.h"
#include "codeview.h"
#include "commands_testkit.h"
#include "configuration.h"
#include "kivra.h"
#include "kivra_commands.h"
#include "modalanswerer.h"
#include "resources.h"
#include "safefiles.h"
#include "tabwidget.h"
#include "tempprogramdir.h"
#include "textrules.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

namespace {

// Makes the missing parent folders first and writes without QIODevice::Text, so line ends reach
// the disk as given. QVERIFY2 in a helper returns from the helper alone: the test is marked as
// failed but its body goes on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(bytes);
}

// A file that cannot be opened gives "<yok>", so that a comparison can tell it from an empty file.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

// With exceptions turned off, text that is not JSON gives a discarded value instead of a throw.
// The "<yok>" of a missing file ends up there too, so callers test is_object() or is_array()
// before they look inside.
nlohmann::ordered_json readJson(const QString &path)
{
    const QByteArray b = readBytes(path);
    return nlohmann::ordered_json::parse(b.constData(), b.constData() + b.size(), nullptr, false);
}

// The paths in the order of the file. A missing file, broken JSON or a document without "files"
// gives an empty list, but each record that is there must have a "filepath": the lookup on a const
// object has no fallback.
QStringList recentPaths(const TempProgramDir &dir)
{
    QStringList out;
    const auto doc = readJson(dir.file("Data/recents.json"));
    if (doc.is_object() && doc.contains("files"))
        for (const auto &r : doc["files"])
            out << QString::fromStdString(r["filepath"].get<std::string>());
    return out;
}

// Halves and rounds down, where the division of C++ rounds towards zero. For -401 it takes (401 +
// 1) / 2 = 201 and gives -201, while -401 / 2 would be -200; for 101 it gives 50.
int floorHalf(int a)
{
    return a >= 0 ? a / 2 : -((-a + 1) / 2);
}

} // namespace

// Each test gets a new program folder and a new window, then calls the commands directly. The
// static pickers and runners answer for the file, tool and print dialogs, and ModalAnswerer
// answers the message boxes that would otherwise block. Results are read back from where a user
// would meet them: the files on disk, the tabs, the status bar and Data/recents.json.
class TestCommands : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    // Declared after dir, so that the window is destroyed first if cleanup() did not run.
    std::unique_ptr<kivra::MainWindow> w;
    // One folder for the whole run: files of earlier tests and data rows are still in it. A new
    // test needs names that no other test uses, above all when it counts on a file being absent.
    QTemporaryDir work;
    // The answer of both the save-as and the open hook; empty means that the dialog was cancelled.
    QString picked;
    // One entry for each call of a picker, so an empty list shows that a command asked for no file
    // name.
    QStringList captions;
    // The base of the fallback user folder, and the working directory that cleanup() goes back to.
    QString home;

    tabwidget::TabWidget *tabs() const { return w->notebook; }
    QString status() const { return w->statusBar->currentMessage(); }

    // A fake xdg-user-dir first on PATH with this body.
    void fakeXdgUserDir(const QByteArray &body)
    {
        const QString bin = work.filePath(QStringLiteral("xdg-bin"));
        QDir().mkpath(bin);
        QFile f(bin + QStringLiteral("/xdg-user-dir"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("#!/bin/sh\n" + body);
        // Closed before it is run: the script must be flushed to disk, and Linux refuses to
        // execute a file that is still open for writing.
        f.close();
        // Without the execute permission the lookup on PATH would pass over the script.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The script's folder comes first so that it wins over an installed xdg-user-dir; the
        // system folders stay behind it for other programs.
        qputenv("PATH", bin.toLocal8Bit() + ":/usr/bin:/bin");
    }

private slots:
    void initTestCase()
    {
        kivraInitResources();
        QVERIFY(work.isValid());
        home = QDir::homePath();
    }
    void init()
    {
        // Set again before each test, so a script folder put on PATH by an earlier one has no
        // effect here.
        qputenv("PATH", "/usr/bin:/bin");
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles", "Data"});
        // the recent list counts from here on (the first-run reset is done)
        Configuration().updateConfig(QStringLiteral("PreferenceRecent"), QStringLiteral("prefrecent"),
                                     QStringLiteral("second"));
        // With an empty list at the start, a path found in the file later was put there by the
        // test itself.
        dir->writeFile("Data/recents.json", "{\"files\": []}");
        w = std::make_unique<kivra::MainWindow>();
        picked.clear();
        captions.clear();
        // Both hooks note the caption and return picked as it is at the time of the call, so a
        // test can change the answer between two commands.
        kivra::MainWindow::setSaveAsPicker([this](QWidget *, const QString &caption) {
            captions << caption;
            return picked;
        });
        kivra::MainWindow::setOpenPicker([this](QWidget *, const QString &caption) {
            captions << caption;
            return picked;
        });
    }
    void cleanup()
    {
        kivra::MainWindow::setSaveAsPicker({});
        kivra::MainWindow::setOpenPicker({});
        // The runners are static and their lambdas capture local variables of the test that set
        // them. Those variables are gone by now, so the runners must be taken off before anything
        // could call them.
        kivra::MainWindow::setDialogRunner({});
        kivra::MainWindow::setPrintDialogRunner({});
        w.reset();
        dir.reset();
        // Opening a file moves the working directory to that file's folder. Going back keeps a
        // relative path in the next test from depending on this one, and leaves the temporary
        // folder free to be removed.
        QDir::setCurrent(home);
        qputenv("PATH", "/usr/bin:/bin");
    }

    // --------------------------------------------------------------- text

    void strictUtf8_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QByteArray("print(1)\n") << true << "print(1)\n";
        QTest::newRow("turkish") << QByteArray("ğüşıöçİ") << true << QString::fromUtf8("ğüşıöçİ");
        QTest::newRow("bom kept") << QByteArray("\xef\xbb\xbfx") << true << QString(QChar(0xFEFF)) + "x";
        QTest::newRow("two boms") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf") << true
                                  << QString(QChar(0xFEFF)) + QString(QChar(0xFEFF));
        QTest::newRow("astral") << QByteArray("\xf0\x9f\x90\x8d") << true << QString::fromUtf8("\xf0\x9f\x90\x8d");
        // 0xE9 announces a sequence of three bytes, but the text ends there.
        QTest::newRow("latin-1") << QByteArray("caf\xe9") << false << "";
        // 0xC4 needs one more byte, and there is none.
        QTest::newRow("cut off") << QByteArray("ab\xc4") << false << "";
        QTest::newRow("bad continuation") << QByteArray("\xc4x") << false << "";
        // The bits of C0 AF add up to 0x2F, a slash that must be written in one byte. The next row
        // spells the same character in three.
        QTest::newRow("overlong") << QByteArray("\xc0\xaf") << false << "";
        QTest::newRow("overlong 3") << QByteArray("\xe0\x80\xaf") << false << "";
        // These bytes would decode to U+D800, half of a surrogate pair and no character by itself.
        QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false << "";
        // This would be U+110000, one past the last code point U+10FFFF.
        QTest::newRow("above max") << QByteArray("\xf4\x90\x80\x80") << false << "";
        QTest::newRow("lone continuation") << QByteArray("\x80") << false << "";
    }
    void strictUtf8()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        QFETCH(QString, text);
        QString got, error;
        QCOMPARE(textrules::decodeUtf8Strict(bytes, &got, &error), ok);
        if (ok)
            QCOMPARE(got, text);
        else
            QVERIFY(error.contains(QStringLiteral("UTF-8")));
    }

    void cutNames_data()
    {
        // A text of at most limit characters is shown whole; a longer one is cut to its first keep
        // characters and gets "...". With 28 and 25 a cut name is 28 characters long again.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("keep");
        QTest::addColumn<QString>("shown");
        const QString n28 = QString(28, QLatin1Char('a'));
        QTest::newRow("name 28") << n28 << 28 << 25 << n28;
        QTest::newRow("name 29") << n28 + "b" << 28 << 25 << QString(25, QLatin1Char('a')) + "...";
        const QString p75 = "/" + QString(74, QLatin1Char('p'));
        QTest::newRow("path 75") << p75 << 75 << 75 << p75;
        // Limit and keep are equal for paths, so cutting the 76 characters gives 75 plus three
        // dots: longer than the text it replaces.
        QTest::newRow("path 76") << p75 + "q" << 75 << 75 << p75 + "...";
        // characters, not bytes or UTF-16 units
        const QString snake = QString::fromUtf8("\xf0\x9f\x90\x8d");
        // 28 characters, but 29 UTF-16 units and 31 bytes. Counting either of those would cut it.
        QTest::newRow("astral 28") << QString(27, QLatin1Char('a')) + snake << 28 << 25
                                   << QString(27, QLatin1Char('a')) + snake;
        // 24 letters, the snake and 4 letters make 29 characters, so it is cut. The 25 that stay
        // include the snake, whose two UTF-16 units must not be split.
        QTest::newRow("astral cut") << QString(24, QLatin1Char('a')) + snake + "bbbb" << 28 << 25
                                    << QString(24, QLatin1Char('a')) + snake + "...";
        // Four times six letters and four more are 28 characters, but 56 bytes in UTF-8.
        QTest::newRow("turkish 28") << QString::fromUtf8("ğüşıöçğüşıöçğüşıöçğüşıöçğüşı") << 28 << 25
                                    << QString::fromUtf8("ğüşıöçğüşıöçğüşıöçğüşıöçğüşı");
    }
    void cutNames()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(int, keep);
        QFETCH(QString, shown);
        QCOMPARE(textrules::cutText(text, limit, keep), shown);
    }

    // ---------------------------------------------------------- user folder

    void userFolderLookup()
    {
        const QString docs = work.filePath(QStringLiteral("ev/Belgelerim/derin"));
        // The blanks around the path and the line end are printed on purpose: the lookup has to
        // trim them before it appends the folder name.
        fakeXdgUserDir("printf '  %s \\n' '" + docs.toUtf8() + "'\n");
        QCOMPARE(safefiles::userFolder(), docs + QStringLiteral("/KivraKutu"));
        QVERIFY(QFileInfo(docs + QStringLiteral("/KivraKutu")).isDir()); // with every missing parent

        // From here on three ways of getting no answer, all of which fall back to the home
        // directory: an exit code other than zero, output of blanks alone, and no such program on
        // PATH.
        fakeXdgUserDir("exit 3\n");
        QCOMPARE(safefiles::userFolder(), home + QStringLiteral("/KivraKutu"));
        fakeXdgUserDir("printf '  \\n'\n");
        QCOMPARE(safefiles::userFolder(), home + QStringLiteral("/KivraKutu"));
        qputenv("PATH", work.filePath(QStringLiteral("nothing-here")).toLocal8Bit());
        QCOMPARE(safefiles::userFolder(), home + QStringLiteral("/KivraKutu"));
        QVERIFY(QFileInfo(home + QStringLiteral("/KivraKutu")).isDir());
    }

    // ------------------------------------------------------------- new, open

    void newTwice()
    {
        w->new_();
        w->new_();
        QCOMPARE(tabs()->count(), 2);
        QCOMPARE(tabs()->tabText(0), QStringLiteral("Program*"));
        QCOMPARE(tabs()->tabText(1), QStringLiteral("Program*"));
        QCOMPARE(tabs()->currentIndex(), 1);
        QCOMPARE(w->textPad.data(), tabs()->editorAt(1));
        // Null and not just empty: this is how an editor that has no file yet is told apart.
        QVERIFY(w->textPad->filename.isNull());
        QVERIFY(w->btnRun->isEnabled());
        QVERIFY(tabs()->tabToolTip(1).isEmpty());
    }

    void openFileReadsStrictUtf8WithLineFeeds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("crlf") << QByteArray("a = 1\r\nb = 2\r\n") << "a = 1\nb = 2\n";
        QTest::newRow("cr") << QByteArray("a = 1\rb = 2\r") << "a = 1\nb = 2\n";
        // The CR LF counts as one break and the lone CR after it as a second, which leaves one
        // empty line between a and b.
        QTest::newRow("mixed") << QByteArray("a\r\n\rb\n") << "a\n\nb\n";
        QTest::newRow("bom") << QByteArray("\xef\xbb\xbfprint('ş')\n") << QString(QChar(0xFEFF)) + "print('ş')\n";
        QTest::newRow("empty") << QByteArray() << "";
    }
    void openFileReadsStrictUtf8WithLineFeeds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const QString path = work.filePath(QStringLiteral("okunan dosya.py"));
        writeBytes(path, bytes);
        // The command answers with an optional: true when it ran, and no value when a started exam
        // refused it.
        QCOMPARE(w->openFile(path), std::optional<bool>(true));
        QCOMPARE(tabs()->count(), 1);
        // The editor's document holds the text as read, a byte-order mark
        // included (its text() leaves a leading mark out).
        QCOMPARE(w->textPad->length(), int(text.toUtf8().size()));
        QCOMPARE(w->textPad->text(), text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text);
        QCOMPARE(w->textPad->filename, path);
        QCOMPARE(tabs()->tabText(0), QStringLiteral("okunan dosya.py"));
        QCOMPARE(tabs()->tabToolTip(0), path);
        QCOMPARE(w->windowTitle(), path);
        // Opening also moves the working directory to the folder of the file.
        QCOMPARE(QDir::currentPath(), work.path());
        QCOMPARE(recentPaths(*dir).value(0), path);
        QVERIFY(w->btnRun->isEnabled());
        // the open is in the action log with its file
        const auto log = readJson(w->log);
        QVERIFY(log.is_array() && !log.empty());
        // The newest entry is at the end of the log, so back() is the one this open has written.
        QCOMPARE(QString::fromStdString(log.back()["action"].get<std::string>()), QStringLiteral("Eylem: Aç"));
        QCOMPARE(QString::fromStdString(log.back()["file"].get<std::string>()), path);
    }

    void openFileFailures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("inMessage");
        QTest::newRow("not utf-8") << "latin1" << "UTF-8";
        QTest::newRow("missing") << "missing" << "yok.py";
        QTest::newRow("folder") << "folder" << "klasör";
        QTest::newRow("no permission") << "unreadable" << "gizli.py";
        QTest::newRow("NUL byte") << "nul" << "boş (NUL) karakterler var.";
        QTest::newRow("FIFO") << "fifo" << "bu bir düz dosya değil.";
    }
    void openFileFailures()
    {
        QFETCH(QString, kind);
        QFETCH(QString, inMessage);
        QString path;
        if (kind == "latin1") {
            path = work.filePath(QStringLiteral("eski.py"));
            writeBytes(path, "print('caf\xe9')\n");
        } else if (kind == "missing") {
            path = work.filePath(QStringLiteral("yok.py"));
        } else if (kind == "folder") {
            path = work.filePath(QStringLiteral("bir klasör"));
            QDir().mkpath(path);
        } else if (kind == "nul") {
            // The editor widget's text would end at the NUL.
            path = work.filePath(QStringLiteral("nul.py"));
            // The size is given because the constructor would otherwise stop at the first NUL. 8
            // characters, the NUL and 9 characters are 18; the 19th byte is the closing NUL of the
            // literal.
            writeBytes(path, QByteArray("print(1)\0print(2)\n", 19));
        } else if (kind == "fifo") {
            // Opening it would wait for a writer and freeze the window.
            path = work.filePath(QStringLiteral("boru.py"));
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else {
            path = work.filePath(QStringLiteral("gizli.py"));
            writeBytes(path, "x\n");
            QFile::setPermissions(path, QFile::WriteOwner);
            // A user such as root can read the file whatever its permissions say, and then there
            // is no failure to test.
            if (QFile(path).open(QIODevice::ReadOnly))
                QSKIP("the files of this user can always be read (root)");
        }
        // isFile() is false for the folder, the missing file and the FIFO, so they are not read
        // here; reading the FIFO would block the test itself.
        const QByteArray before = QFileInfo(path).isFile() ? readBytes(path) : QByteArray();
        // A failed open answers true as well. The failure shows in the status message and in the
        // tab count, not in the result.
        QCOMPARE(w->openFile(path), std::optional<bool>(true));
        QCOMPARE(tabs()->count(), 0);
        QVERIFY2(status().contains(inMessage), qPrintable(status()));
        if (kind == "nul" || kind == "fifo")
            QVERIFY2(status().startsWith(path + QStringLiteral(" açılamadı: ")), qPrintable(status()));
        if (!before.isEmpty())
            QCOMPARE(readBytes(path), before);
        QVERIFY(!w->btnRun->isEnabled()); // no tab: the file actions stay off
        QVERIFY(recentPaths(*dir).isEmpty());
    }

    void openRelativePathIsKeptAsGiven()
    {
        writeBytes(work.filePath(QStringLiteral("alt/goreli.py")), "x = 1\n");
        // The relative path below is resolved against the working directory, so this has to come
        // before the open.
        QDir::setCurrent(work.path());
        w->openFile(QStringLiteral("alt/goreli.py"));
        QCOMPARE(w->textPad->filename, QStringLiteral("alt/goreli.py"));
        QCOMPARE(tabs()->tabToolTip(0), QStringLiteral("alt/goreli.py"));
        QCOMPARE(recentPaths(*dir).value(0), QStringLiteral("alt/goreli.py"));
        // the same file twice gives two tabs
        w->openFile(work.filePath(QStringLiteral("alt/goreli.py")));
        // The second open names the same file by its full path, because the first has moved the
        // working directory. No existing tab is reused.
        QCOMPARE(tabs()->count(), 2);
    }

    void openWithDialogOrPath()
    {
        // Removed beforehand, so that finding it further down proves that open() made it.
        QDir(home + QStringLiteral("/KivraKutu")).removeRecursively();
        // cancelled dialog: true, nothing opened, the folder made all the same
        QCOMPARE(w->open(), std::optional<bool>(true));
        QCOMPARE(captions, QStringList{QStringLiteral("Aç")});
        QCOMPARE(tabs()->count(), 0);
        QVERIFY(QFileInfo(home + QStringLiteral("/KivraKutu")).isDir());
        QVERIFY(status().isEmpty());
        // a chosen file
        const QString path = work.filePath(QStringLiteral("secilen.py"));
        writeBytes(path, "y = 2\n");
        picked = path;
        // A 0 leads to the dialog just like no argument at all; the 1 further down goes with a
        // path and skips it.
        QCOMPARE(w->open(0), std::optional<bool>(true));
        QCOMPARE(tabs()->count(), 1);
        // a given path: no dialog, the folder made anew
        QDir(home + QStringLiteral("/KivraKutu")).removeRecursively();
        captions.clear();
        QCOMPARE(w->open(1, path), std::optional<bool>(true));
        QVERIFY(captions.isEmpty());
        QCOMPARE(tabs()->count(), 2);
        QVERIFY(QFileInfo(home + QStringLiteral("/KivraKutu")).isDir());
    }

    void aStartedExamRefuses()
    {
        // The commands look at the window's ExamWindow and at isStarted. An exam that is set but
        // not started must not block them, which the first two calls below show.
        auto *exam = new examClassic::ExamWindow(w.get(), QString(),
                                                 {{"exam_id", 1}, {"exam_name", "sinav"}, {"exam_time", 45}});
        w->ExamWindow = exam;
        const QString path = work.filePath(QStringLiteral("sinav.py"));
        writeBytes(path, "z = 3\n");
        // not started: everything runs
        w->new_();
        QCOMPARE(w->openFile(path), std::optional<bool>(true));
        QCOMPARE(tabs()->count(), 2);
        exam->isStarted = true;
        ModalAnswerer boxes;
        // One answer for each refused command, queued before the calls, since each box holds up
        // its command until it is answered.
        boxes.answer(QStringLiteral("Tamam")).answer(QStringLiteral("Tamam")).answer(QStringLiteral("Tamam"));
        w->new_();
        // An empty optional, not false: the command was refused before it did anything.
        QCOMPARE(w->openFile(path), std::optional<bool>());
        QCOMPARE(w->open(1, path), std::optional<bool>());
        QCOMPARE(boxes.count(), 3);
        QCOMPARE(boxes.text(), QStringLiteral("Aktif Sınavınız varken yeni pencere açamazsınız"));
        QCOMPARE(boxes.icon(), QMessageBox::Critical);
        QCOMPARE(tabs()->count(), 2);
        // Deleted while the window still stands, before cleanup() takes the window down.
        delete exam;
    }

    // ------------------------------------------------------------ save

    void saveWritesTheTextUnchanged()
    {
        const QString path = work.filePath(QStringLiteral("kayit.py"));
        writeBytes(path, "a = 1\n");
        w->openFile(path);
        // The text has CR LF line ends, which opening a file would have turned into LF. Saving
        // must write the text as it stands in the editor, so the bytes below still have the CRs.
        w->textPad->setText(QStringLiteral("a = 'ğ'\r\nb = 2\r\n"));
        QVERIFY(tabs()->tabText(0).endsWith(QLatin1Char('*')));
        // The open above has already put the path in the list. Emptying it shows that save()
        // enters it on its own account.
        dir->writeFile("Data/recents.json", "{\"files\": []}");
        QVERIFY(w->save());
        QCOMPARE(readBytes(path), QByteArray("a = 'ğ'\r\nb = 2\r\n"));
        QCOMPARE(tabs()->tabText(0), QStringLiteral("kayit.py"));
        QCOMPARE(status(), path + QStringLiteral(" kaydedildi"));
        QCOMPARE(recentPaths(*dir), QStringList{path});
        QVERIFY(captions.isEmpty());
        // a deleted file whose folder is there is written anew, no question
        QFile::remove(path);
        QVERIFY(w->save());
        QCOMPARE(readBytes(path), QByteArray("a = 'ğ'\r\nb = 2\r\n"));
    }

    void saveThatFailsAsksForAName()
    {
        const QString folder = work.filePath(QStringLiteral("gidecek"));
        const QString path = folder + QStringLiteral("/a.py");
        writeBytes(path, "a\n");
        w->openFile(path);
        // With its folder gone the file cannot be written, and save() turns to the save-as dialog,
        // which the caption "Kaydet" shows. The cancelled dialog makes save() return false, and
        // the editor keeps its old name.
        QDir(folder).removeRecursively();
        picked.clear(); // the dialog is cancelled
        QVERIFY(!w->save());
        QCOMPARE(captions, QStringList{QStringLiteral("Kaydet")});
        QCOMPARE(status(), QStringLiteral("Dosya kayıt edilemedi !"));
        QCOMPARE(w->textPad->filename, path);
        // the run refuses to run what is not in the file
        w->run();
        QCOMPARE(status(), QStringLiteral("Dosya kaydedilemediği için çalıştırılamadı!"));
    }

    void saveAsWithAndWithoutPy_data()
    {
        // The ending must be exactly ".py" in small letters; anything else gets it appended, so
        // "ilk.PY" becomes "ilk.PY.py".
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("with .py") << "ilk.py" << "ilk.py";
        QTest::newRow("without") << "ilk" << "ilk.py";
        QTest::newRow("capitals") << "ilk.PY" << "ilk.PY.py";
        QTest::newRow("other dot") << "ilk.txt" << "ilk.txt.py";
    }
    void saveAsWithAndWithoutPy()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        // A folder of its own for each row, so that the listing at the end can demand exactly one
        // file and would reveal a second one under the typed name.
        QTemporaryDir out(work.path() + QStringLiteral("/as-XXXXXX"));
        w->new_();
        w->textPad->setText(QStringLiteral("print('merhaba')\n"));
        picked = out.path() + QLatin1Char('/') + typed;
        QVERIFY(w->saveAs());
        const QString path = out.path() + QLatin1Char('/') + written;
        QCOMPARE(readBytes(path), QByteArray("print('merhaba')\n"));
        QCOMPARE(w->textPad->filename, path);
        QCOMPARE(tabs()->tabText(0), written);
        QCOMPARE(w->windowTitle(), path);
        QCOMPARE(QDir::currentPath(), out.path());
        QCOMPARE(status(), path + QStringLiteral(" kaydedildi"));
        QCOMPARE(recentPaths(*dir).value(0), path);
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{written});
    }

    // A name made by appending ".py" that is taken: asked first.
    void saveAsAsksBeforeReplacingTheAppendedName()
    {
        const QString taken = work.filePath(QStringLiteral("alinmis.py"));
        writeBytes(taken, "eski\n");
        w->new_();
        w->textPad->setText(QStringLiteral("yeni\n"));
        // The typed name itself is free; the clash with "alinmis.py" comes up when the ending is
        // appended. A file dialog that checks the typed name could not have asked about it.
        picked = work.filePath(QStringLiteral("alinmis"));
        {
            ModalAnswerer boxes;
            boxes.answer(QStringLiteral("Hayır"));
            QVERIFY(!w->saveAs());
            QCOMPARE(boxes.count(), 1);
            QVERIFY(boxes.text().contains(QStringLiteral("alinmis.py")));
        }
        QCOMPARE(readBytes(taken), QByteArray("eski\n"));
        QCOMPARE(status(), QStringLiteral("Dosya kayıt edilemedi !"));
        // After "Hayır" the old content, the missing name and the tab title are all as before. The
        // name may be set once the file is written, not earlier.
        QVERIFY(w->textPad->filename.isNull());
        QCOMPARE(tabs()->tabText(0), QStringLiteral("Program*"));
        {
            ModalAnswerer boxes;
            boxes.answer(QStringLiteral("Evet"));
            QVERIFY(w->saveAs());
        }
        QCOMPARE(readBytes(taken), QByteArray("yeni\n"));
    }

    void saveAsIntoAFolderThatCannotBeWritten()
    {
        // Saving makes no missing folders: the write fails, and the editor and its tab remain
        // without a name.
        const QString path = work.filePath(QStringLiteral("olmayan/klasor/x.py"));
        w->new_();
        picked = path;
        QVERIFY(!w->saveAs());
        QVERIFY2(status().contains(QStringLiteral("yazılamadı")), qPrintable(status()));
        QVERIFY(w->textPad->filename.isNull());
        QCOMPARE(tabs()->tabText(0), QStringLiteral("Program*"));
    }

    // The toolkit's own dialog, driven as a learner would.
    void saveAsThroughTheFileDialog()
    {
        // With an empty hook saveAs() opens the real dialog, so for this test the one from init()
        // is taken off.
        kivra::MainWindow::setSaveAsPicker({});
        const QString docs = work.filePath(QStringLiteral("belgeler"));
        // The dialog starts in the user folder, which is looked up through this script; that keeps
        // the test out of the real documents folder.
        fakeXdgUserDir("echo '" + docs.toUtf8() + "'\n");
        w->new_();
        w->textPad->setText(QStringLiteral("x = 1\n"));
        QString title, folder;
        QStringList filters;
        QFileDialog::ViewMode mode = QFileDialog::Detail;
        ModalAnswerer boxes;
        boxes.act([&](QWidget *widget) {
            auto *d = qobject_cast<QFileDialog *>(widget);
            // Should another window come up, it is closed, so that saveAs() can return and the
            // checks below fail instead of waiting.
            if (!d) {
                widget->close();
                return;
            }
            title = d->windowTitle();
            folder = d->directory().absolutePath();
            filters = d->nameFilters();
            mode = d->viewMode();
            // "fileNameEdit" is the object name inside Qt's own dialog, so this works with that
            // dialog and not with one of the platform. The name has no ending, so the appended
            // ".py" is tested on the way.
            d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("diyalog"));
            // accept() is protected in QFileDialog, but as a slot it can be called by name. The
            // direct connection runs it before this handler returns.
            QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
        });
        QVERIFY(w->saveAs());
        QCOMPARE(title, QStringLiteral("Kaydet"));
        QCOMPARE(folder, docs + QStringLiteral("/KivraKutu"));
        QCOMPARE(filters, QStringList{QStringLiteral("Python scripts (*.py)")});
        QCOMPARE(mode, QFileDialog::List);
        QCOMPARE(readBytes(docs + QStringLiteral("/KivraKutu/diyalog.py")), QByteArray("x = 1\n"));
    }

    void saveAsExample()
    {
        const QString path = work.filePath(QStringLiteral("ornek/merhabadunya.py"));
        // The folder is made here because saving does not make it.
        QDir().mkpath(work.filePath(QStringLiteral("ornek")));
        picked.clear();
        // A cancelled dialog must leave neither a tab nor a file behind.
        QVERIFY(!w->saveAsExample());
        QCOMPARE(tabs()->count(), 0);
        QVERIFY(!QFileInfo::exists(path));
        picked = path;
        QVERIFY(w->saveAsExample());
        QCOMPARE(readBytes(path), QByteArray("print(\"Merhaba D\xc3\xbcnya\")"));
        // 22 characters without a line end, of which the ü takes two bytes: 23.
        QCOMPARE(readBytes(path).size(), 23);
        QCOMPARE(tabs()->count(), 1);
        QCOMPARE(tabs()->tabText(0), QStringLiteral("merhabadunya.py"));
        QCOMPARE(tabs()->tabToolTip(0), path);
        QCOMPARE(w->textPad->text(), QStringLiteral("print(\"Merhaba Dünya\")"));
        QCOMPARE(status(), path + QStringLiteral(" kaydedildi"));
        QCOMPARE(recentPaths(*dir).value(0), path);
        QVERIFY(w->btnRun->isEnabled());
        // typed without ".py" over an existing file: asked, "Hayır" gives false
        writeBytes(work.filePath(QStringLiteral("ornek/ikinci.py")), "kalsın");
        picked = work.filePath(QStringLiteral("ornek/ikinci"));
        ModalAnswerer boxes;
        boxes.answer(QStringLiteral("Hayır"));
        QVERIFY(!w->saveAsExample());
        QCOMPARE(readBytes(work.filePath(QStringLiteral("ornek/ikinci.py"))), QByteArray("kalsın"));
        // a folder that cannot be written: false, no tab
        picked = work.filePath(QStringLiteral("yok/yok/ornek.py"));
        QVERIFY(!w->saveAsExample());
        QCOMPARE(tabs()->count(), 1);
    }

    // ------------------------------------------------------------ refresh

    void refreshFollowsTheEditor()
    {
        const QString path = work.filePath(QStringLiteral("yenile/a.py"));
        writeBytes(path, "x\n");
        w->openFile(path);
        // Kept apart because w->textPad moves on to the new tab below, while the test still needs
        // the first editor.
        kivra::CodeEditor *editor = w->textPad;
        QCOMPARE(QDir::currentPath(), work.filePath(QStringLiteral("yenile")));
        w->new_();
        // An editor without a file brings the plain title back, but names no folder to change to.
        QCOMPARE(w->windowTitle(), QStringLiteral("KiVra Kod Editörü"));
        QCOMPARE(QDir::currentPath(), work.filePath(QStringLiteral("yenile"))); // unchanged
        w->refresh(nullptr);
        QCOMPARE(w->windowTitle(), QStringLiteral("KiVra Kod Editörü"));
        // a folder that has gone: error on the status bar, title kept, the
        // editor is current all the same
        editor->filename = work.filePath(QStringLiteral("gitti/a.py"));
        w->refresh(editor);
        QCOMPARE(w->textPad.data(), editor);
        QCOMPARE(w->windowTitle(), QStringLiteral("KiVra Kod Editörü"));
        QVERIFY2(status().contains(QStringLiteral("gitti")), qPrintable(status()));
        // a name without a folder fails the same way
        editor->filename = QStringLiteral("yalniz.py");
        // The folder part of "yalniz.py" is empty, so there is nothing to change to; title and
        // working directory stay as they were.
        w->refresh(editor);
        QCOMPARE(w->windowTitle(), QStringLiteral("KiVra Kod Editörü"));
        QCOMPARE(QDir::currentPath(), work.filePath(QStringLiteral("yenile")));
    }

    // ----------------------------------------------------------- closing

    void closingAsksForEachUnsavedTab()
    {
        for (const char *name : {"k1.py", "k2.py", "k3.py"}) {
            writeBytes(work.filePath(QString::fromLatin1(name)), "x\n");
            w->openFile(work.filePath(QString::fromLatin1(name)));
        }
        // The first tab is left as it was opened, so it closes without a question and two answers
        // are enough.
        tabs()->editorAt(1)->setText(QStringLiteral("değişti"));
        tabs()->editorAt(2)->setText(QStringLiteral("değişti"));
        ModalAnswerer boxes;
        // Taken in the order of the tabs: "Hayır" drops the change to k2.py and "Evet" saves
        // k3.py, as the contents below confirm.
        boxes.answer(QStringLiteral("Hayır")).answer(QStringLiteral("Evet"));
        QCloseEvent event;
        // sendEvent() delivers at once, so when it returns the window has already accepted or
        // ignored the event.
        QApplication::sendEvent(w.get(), &event);
        QVERIFY(event.isAccepted());
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(tabs()->count(), 0);
        QCOMPARE(readBytes(work.filePath(QStringLiteral("k2.py"))), QByteArray("x\n"));
        QCOMPARE(readBytes(work.filePath(QStringLiteral("k3.py"))), QByteArray("değişti"));
        QVERIFY(!w->btnRun->isEnabled());
        // no tab: closes at once
        QCloseEvent again;
        QApplication::sendEvent(w.get(), &again);
        QVERIFY(again.isAccepted());
    }

    // "Evet" whose save is cancelled: the tab stays, closing stops there and
    // the window stays open.
    void closingStopsAtATabThatStays()
    {
        w->new_();
        w->textPad->setText(QStringLiteral("kaydedilmedi"));
        w->new_();
        w->textPad->setText(QStringLiteral("bu da"));
        picked.clear();
        ModalAnswerer boxes;
        // One answer for two unsaved tabs. The first has no file name, so "Evet" leads to the
        // picker, which cancels; the second tab must not be asked about.
        boxes.answer(QStringLiteral("Evet"));
        QCloseEvent event;
        QApplication::sendEvent(w.get(), &event);
        QVERIFY(!event.isAccepted());
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(tabs()->count(), 2);
    }

    // -------------------------------------------------------------- print

    void printUsesThePrintStyleOnlyWhilePrinting()
    {
        const QString path = work.filePath(QStringLiteral("yazdir.py"));
        writeBytes(path, "for i in range(3):\n    print(i)\n");
        w->openFile(path);
        kivra::CodeEditor *editor = w->textPad;
        const QString pdf = work.filePath(QStringLiteral("cikti.pdf"));
        QString title;
        // The runner takes the place of the dialog's exec(), and its result decides whether
        // printing goes on. The first one declines, so no output may appear.
        kivra::MainWindow::setPrintDialogRunner([&](QPrintDialog *d) {
            title = d->windowTitle();
            return int(QDialog::Rejected);
        });
        w->onPrint();
        QCOMPARE(title, QStringLiteral("Print"));
        QVERIFY(!QFileInfo::exists(pdf));
        // Folding is how the test tells the styles apart: the screen style has a fold margin.
        QVERIFY(editor->folding() != QsciScintilla::NoFoldStyle);
        kivra::MainWindow::setPrintDialogRunner([&](QPrintDialog *d) {
            // Sent to a PDF file, the job needs no real printer. The settings go to the printer
            // object of the dialog, the one that is used after it is accepted.
            d->printer()->setOutputFormat(QPrinter::PdfFormat);
            d->printer()->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        });
        w->onPrint();
        QVERIFY(QFileInfo(pdf).size() > 0);
        // back in the screen style
        QVERIFY(editor->folding() != QsciScintilla::NoFoldStyle);
        QCOMPARE(editor->autoCompletionSource(), QsciScintilla::AcsAPIs);
        QCOMPARE(editor->text(), QStringLiteral("for i in range(3):\n    print(i)\n"));
    }

    // ------------------------------------------------- interpreter, terminal

    void interpreterAndTerminalRunTheirLines()
    {
        cmdtest::StandIns standIns;
        standIns.install(work.filePath(QStringLiteral("yorum")));
        w->interpreter();
        w->terminal();
        // The commands start separate processes and do not wait for them, so the check repeats
        // until both calls are recorded or the time runs out.
        QTRY_COMPARE(standIns.calls(QStringLiteral("xterm")).size(), 2);
        QList<QStringList> calls = standIns.calls(QStringLiteral("xterm"));
        // Which process records its call first is not fixed. After sorting, the empty argument
        // list of the terminal comes before the one with "python3".
        std::sort(calls.begin(), calls.end());
        QCOMPARE(calls.at(0), QStringList());
        QCOMPARE(calls.at(1), QStringList{QStringLiteral("python3")});
        // A system for which the settings have no command: both commands must say so on the status
        // bar.
        Configuration().setSystem(QStringLiteral("beos"));
        w->interpreter();
        QCOMPARE(status(),
                 QStringLiteral("Python yorumlayıcısı açılamadı: ayarlarda bu sistem için bir komut yok!"));
        w->terminal();
        QCOMPARE(status(), QStringLiteral("Terminal açılamadı: ayarlarda bu sistem için bir komut yok!"));
        standIns.uninstall();
    }

    // ------------------------------------------------------------ dialogs

    void settingsPackageAndFind()
    {
        QStringList seen;
        // Notes class and title in place of showing the dialog. The 0 is QDialog::Rejected, so the
        // caller goes on as after a cancel.
        kivra::MainWindow::setDialogRunner([&](QDialog *d) {
            seen << QString::fromLatin1(d->metaObject()->className()) + QLatin1Char(':') + d->windowTitle();
            return 0;
        });
        w->onSearch(); // no editor: nothing
        w->showSettings();
        w->showPackage();
        w->new_();
        w->onSearch();
        // Three entries for four calls: the first onSearch() had no editor and opened nothing.
        QCOMPARE(seen, (QStringList{QStringLiteral("SettingsDialog:Editör Ayarları"),
                                    QStringLiteral("PMDialog:Paket Yöneticisi"),
                                    QStringLiteral("FindReplaceDialog:Bul ve Değiştir")}));
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        PMDialog pm(w.get(), nullptr);
        QCOMPARE(pm.minimumSize(), QSize(620, 393));
        QCOMPARE(pm.maximumSize(), QSize(620, 393));
    }

    // Centred in the available area, rounded down; a window wider than the
    // area starts at its left edge, so its title bar stays on the screen.
    void centerOnScreenRoundsDown()
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // The extra pixel gives an odd and an even rest, so that the rounding is seen: 101 / 2 is
        // 50 and 102 / 2 is 51.
        for (int extra : {0, 1}) {
            // A larger minimum size would make resize() stop short of the sizes asked for here.
            w->setMinimumSize(10, 10);
            // Wider than the area by 401 or 402, where centring alone would give a negative
            // offset. The expected x is the left edge, while y is centred as usual.
            w->resize(area.width() + 401 + extra, area.height() - 101 - extra);
            w->centerOnScreen();
            QCOMPARE(w->pos(), QPoint(area.x(), area.y() + floorHalf(101 + extra)));
            w->resize(area.width() - 101 - extra, area.height() - 11);
            w->centerOnScreen();
            QCOMPARE(w->pos(), QPoint(area.x() + floorHalf(101 + extra), area.y() + 5));
        }
        // A check of the helper itself, since the window positions above call it with positive
        // numbers.
        QCOMPARE(floorHalf(-401), -201);
    }

    void logMessengerNeedsAnEditor()
    {
        // With no editor there is no file to log for, so the call must not even make the log.
        w->log_messenger(QStringLiteral("Eylem: Yeni"));
        QVERIFY(!QFileInfo::exists(w->log));
        w->new_();
        w->log_messenger(QStringLiteral("Eylem: Yeni"));
        const auto log = readJson(w->log);
        QCOMPARE(QString::fromStdString(log.back()["action"].get<std::string>()), QStringLiteral("Eylem: Yeni"));
    }

    // ------------------------------------------------------ recent popup

    void recentItemWidget()
    {
        topmenu::UcSpRecentItem item;
        QCOMPARE(item.objectName(), QStringLiteral("ucSpRecentItem"));
        QCOMPARE(item.lbl_title->text(), QStringLiteral("Title"));
        QCOMPARE(item.lbl_description->text(), QStringLiteral("Desc"));
        QCOMPARE(item.lbl_date->text(), QStringLiteral("09.09.9999 00:00:00"));
        QCOMPARE(item.lbl_title->font().pointSize(), 15);
        QVERIFY(item.lbl_title->font().bold());
        QCOMPARE(item.lbl_description->font().pointSize(), 13);
        QCOMPARE(item.lbl_date->font().pointSize(), 13);
        QCOMPARE(item.lbl_description->width(), 205);
        QCOMPARE(item.lbl_date->width(), 110);
        QCOMPARE(item.lbl_icon->maximumSize(), QSize(35, 35));
        QVERIFY(item.lbl_description->wordWrap());
        item.setValue(QStringLiteral("<b>a.py"), QStringLiteral("/ev/<b>a.py"), QStringLiteral("01/02/2024 10:11:12"));
        QCOMPARE(item.lbl_title->text(), QStringLiteral("<b>a.py")); // shown as typed, never as markup
        QCOMPARE(item.lbl_title->textFormat(), Qt::PlainText);
        item.setValue(QStringLiteral("a.py"), QStringLiteral("/ev/a.py"), QStringLiteral("01/02/2024 10:11:12"));
        // The tool tip shows the same text as the label, which is narrow and wraps.
        QCOMPARE(item.lbl_description->toolTip(), item.lbl_description->text());
    }

    void recentPopup()
    {
        // Longer than the 28 characters a title may have, so the popup shows its first 25 and
        // "...". The file is really there, so a click opens it.
        const QString existing = work.filePath(QStringLiteral("bu-dosyanin-adi-yirmi-dokuz-k.py")); // 31 chars
        writeBytes(existing, "print('var')\n");
        // 90 characters, past the 75 that are shown, and no such file exists, so a click leads to
        // the question.
        const QString longPath = QStringLiteral("/") + QString(80, QLatin1Char('d')) + QStringLiteral("/kayip.py");
        nlohmann::ordered_json doc;
        doc["files"] = nlohmann::ordered_json::array(
            {{{"filename", "bu-dosyanin-adi-yirmi-dokuz-k.py"}, {"filepath", existing.toStdString()},
              {"opendate", "01/02/2024 10:11:12"}},
             {{"filename", "kayip.py"}, {"filepath", longPath.toStdString()}, {"opendate", "03/04/2024 05:06:07"}}});
        dir->writeFile("Data/recents.json", QByteArray::fromStdString(doc.dump()));
        w->move(100, 80);

        // Filled in while the popup is open, because its widgets are gone once history() returns.
        struct {
            QSize size;
            QPoint offset;
            Qt::WindowFlags flags;
            QStringList names, paths;
            int current = 0;
            bool titleShown = false;
            int afterRemove = -1;
            QString question;
        } seen;
        ModalAnswerer boxes;
        boxes.answer(QStringLiteral("Evet"));
        // history() does not return before the popup closes, so the timer is set first and its
        // body runs inside that wait.
        QTimer::singleShot(0, this, [&] {
            QDialog *popup = w->historyWindow;
            QListWidget *list = w->lw_recent;
            if (!popup || !list)
                return;
            seen.size = popup->size();
            // Measured from the client area of the window, so the value does not depend on where
            // the window stands.
            seen.offset = popup->pos() - w->geometry().topLeft();
            seen.flags = popup->windowFlags();
            seen.current = list->currentRow();
            seen.titleShown = w->lbl_title_recent && !w->lbl_title_recent->isHidden();
            for (int i = 0; i < list->count(); ++i) {
                // The visible texts belong to the row widget set on the item, not to the item
                // itself.
                auto *row = qobject_cast<topmenu::UcSpRecentItem *>(list->itemWidget(list->item(i)));
                seen.names << row->lbl_title->text();
                seen.paths << row->lbl_description->text();
            }
            // the row whose file is gone: asked, "Evet" drops it in place
            emit list->itemClicked(list->item(1));
            seen.question = boxes.text();
            // The click is handled directly, question included, so the list is already refilled
            // here. It is fetched from the window again in case it is gone.
            seen.afterRemove = w->lw_recent ? w->lw_recent->count() : -1;
            // the row whose file exists: opened, and the popup closes
            emit w->lw_recent->itemClicked(w->lw_recent->item(0));
        });
        w->history();
        QCOMPARE(seen.size, QSize(415, 218));
        QCOMPARE(seen.offset, QPoint(240, 107));
        QVERIFY(seen.flags.testFlag(Qt::FramelessWindowHint));
        // Qt::Popup is made of several bits, one of them shared with Qt::Window, so all of them
        // are compared.
        QVERIFY((seen.flags & Qt::Popup) == Qt::Popup);
        // -1 means that no row is selected when the popup opens.
        QCOMPARE(seen.current, -1);
        QVERIFY(seen.titleShown);
        QCOMPARE(seen.names, (QStringList{QStringLiteral("bu-dosyanin-adi-yirmi-dok..."), QStringLiteral("kayip.py")}));
        QCOMPARE(seen.paths.value(1), longPath.left(75) + QStringLiteral("..."));
        QCOMPARE(seen.paths.value(0), kivra::commands::recentDisplayPath(existing));
        QCOMPARE(seen.question, QStringLiteral("<b>Dosya bulunamadı </br><b>Son kullanılan dosyalar listesinden "
                                               "çıkarmak ister misiniz ?"));
        QCOMPARE(seen.afterRemove, 1);
        QVERIFY(!recentPaths(*dir).contains(longPath));
        QCOMPARE(tabs()->count(), 1);
        QCOMPARE(w->textPad->filename, existing);
        QVERIFY(!w->historyWindow); // nothing of the popup stays
        QVERIFY(!w->lw_recent);
    }

    void recentPopupPlaceholder_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("pref");
        // The four cases that show the placeholder instead of a list. In "first run" the record is
        // complete and the preference alone hides it; in "broken record" the path and the date are
        // absent.
        QTest::newRow("empty list") << QByteArray("{\"files\": []}") << "second";
        QTest::newRow("no file") << QByteArray() << "second";
        QTest::newRow("first run") << QByteArray("{\"files\": [{\"filename\": \"a.py\", \"filepath\": \"/a.py\", "
                                                 "\"opendate\": \"01/01/2024 00:00:00\"}]}")
                                   << "first";
        QTest::newRow("broken record") << QByteArray("{\"files\": [{\"filename\": \"a.py\"}]}") << "second";
    }
    void recentPopupPlaceholder()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, pref);
        // Empty bytes stand for no file at all. The last check of the test then shows that
        // history() has made it.
        if (json.isEmpty())
            QFile::remove(dir->file("Data/recents.json"));
        else
            dir->writeFile("Data/recents.json", json);
        // init() has set "second", so the row's own value must be written after it and before the
        // popup opens.
        Configuration().updateConfig(QStringLiteral("PreferenceRecent"), QStringLiteral("prefrecent"), pref);
        bool placeholder = false, titleHidden = false;
        QTimer::singleShot(0, this, [&] {
            placeholder = w->emptyrecent && w->emptyrecent->isVisible();
            // isHidden() tells whether the label itself was hidden, whatever the state of its
            // parent; !isVisible() would also be true in a closed popup.
            titleHidden = w->lbl_title_recent && w->lbl_title_recent->isHidden();
            // Nothing was clicked, so the popup must be closed here or history() would not return.
            if (w->historyWindow)
                w->historyWindow->close();
        });
        w->history();
        QVERIFY(placeholder);
        QVERIFY(titleHidden);
        QVERIFY(QFileInfo::exists(dir->file("Data/recents.json")));
    }

    // "Hayır" to the question for a gone file changes nothing.
    void aGoneFileKeptOnNo()
    {
        const QByteArray json = "{\"files\": [{\"filename\": \"gone.py\", \"filepath\": \"/yok/gone.py\", "
                                "\"opendate\": \"01/01/2024 00:00:00\"}]}";
        dir->writeFile("Data/recents.json", json);
        int rows = -1;
        ModalAnswerer boxes;
        boxes.answer(QStringLiteral("Hayır"));
        QTimer::singleShot(0, this, [&] {
            emit w->lw_recent->itemClicked(w->lw_recent->item(0));
            rows = w->lw_recent->count();
            // "Hayır" leaves the popup open, so the test closes it.
            w->historyWindow->close();
        });
        w->history();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(rows, 1);
        // Compared byte by byte: a rewrite of the file with the same records but other spacing
        // would fail here.
        QCOMPARE(dir->readFile("Data/recents.json"), json);
        QCOMPARE(tabs()->count(), 0);
    }

    // A removal that fails still refills the popup from the file as it
    // stands: here a record without "filepath" put in front meanwhile stops
    // both the removal and the refill, so the gone row must disappear.
    void aFailedRemovalStillRefillsThePopup()
    {
        const QByteArray gone = "{\"filename\": \"gone.py\", \"filepath\": \"/yok/gone.py\", "
                                "\"opendate\": \"01/01/2024 00:00:00\"}";
        dir->writeFile("Data/recents.json", "{\"files\": [" + gone + "]}");
        int rows = -1;
        ModalAnswerer boxes;
        // The first answer is for the question whether to remove the row, the second for the
        // message that the removal failed; boxes.text(1) below is that second one.
        boxes.answer(QStringLiteral("Evet")).answer(QStringLiteral("Tamam"));
        QTimer::singleShot(0, this, [&] {
            QCOMPARE(w->lw_recent->count(), 1);
            // Written after the popup has been filled, so the list still shows one good row while
            // the file already holds the bad record. Put there earlier, it would have kept the row
            // from appearing.
            dir->writeFile("Data/recents.json",
                           "{\"files\": [{\"filename\": \"b.py\", \"opendate\": \"01/01/2024 00:00:00\"}, "
                               + gone + "]}");
            emit w->lw_recent->itemClicked(w->lw_recent->item(0));
            rows = w->lw_recent->count();
            w->historyWindow->close();
        });
        w->history();
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.text(1), QStringLiteral("Listeden çıkarma işlemi gerçekleştirilemedi!"));
        QCOMPARE(rows, 0);
    }

    // Removing the last row keeps the title and an empty list.
    void removingTheLastRowKeepsTheTitle()
    {
        dir->writeFile("Data/recents.json", "{\"files\": [{\"filename\": \"gone.py\", \"filepath\": \"/yok/gone.py\", "
                                            "\"opendate\": \"01/01/2024 00:00:00\"}]}");
        int rows = -1;
        // The starting values are the opposite of what is expected, as is -1 for the rows, so the
        // checks fail if the timer body does not run.
        bool titleShown = false, placeholder = true;
        ModalAnswerer boxes;
        boxes.answer(QStringLiteral("Evet"));
        QTimer::singleShot(0, this, [&] {
            emit w->lw_recent->itemClicked(w->lw_recent->item(0));
            rows = w->lw_recent->count();
            titleShown = !w->lbl_title_recent->isHidden();
            // The placeholder is made when the popup opens on an empty list; a list that becomes
            // empty while open does not get one.
            placeholder = bool(w->emptyrecent);
            w->historyWindow->close();
        });
        w->history();
        QCOMPARE(rows, 0);
        QVERIFY(titleShown);
        QVERIFY(!placeholder);
    }
};

// Supplies main() with a QApplication, which the windows and dialogs need. The moc file follows
// because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
