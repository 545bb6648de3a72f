// The base dialog, the font-dialog host, the settings-dialog host window and
// the rename and new-folder dialog, on real files in a temporary folder.
#include "Components/TopMenu/Settings/settingsdialog.h"
#include "configuration.h"
#include "dialog.h"
#include "modalanswerer.h"
#include "resources.h"
#include "tempprogramdir.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using dialog::EnterDialog;

namespace {
// The test program starts itself again with this variable set. main() asks only whether it is set,
// so its value carries no meaning.
const char *const childVariable = "KIVRA_DIALOG_CHILD";

// Child mode: the host window runs the settings dialog, which the answerer
// ends with the code 3; the host ends the process with it.
int childMain(int argc, char **argv)
{
    // The child runs none of the test class's slots, so it builds its own application object,
    // loads the resources itself and takes its home folder from the parent's environment. All this
    // has to be in place before the host window is constructed.
    QApplication app(argc, argv);
    kivraInitResources();
    Configuration::setHomeDirOverride(qEnvironmentVariable("KIVRA_HOME"));
    ModalAnswerer answerer;
    // The action has to be registered before the host exists, because the host's constructor is
    // what runs the dialog. It reports the dialog's class and title on standard output, which the
    // parent test compares.
    answerer.act([](QWidget *w) {
        std::printf("%s|%s\n", w->metaObject()->className(), w->windowTitle().toUtf8().constData());
        // Standard output into a pipe is block-buffered, so the line is pushed out here and does
        // not depend on how the host ends the process.
        std::fflush(stdout);
        static_cast<QDialog *>(w)->done(3);
    });
    dialog::Main host;
    return 99; // not reached: the host ends the process
}

// QIcon has no equality operator, so icons are compared by their pixels. Both sides are rendered
// at the same 32 x 32 size, otherwise equal icons could differ.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(32, 32).toImage();
}

// A failing QVERIFY in here returns from this helper only: the failure is recorded, but the
// calling test carries on. The file is flushed and closed when `f` goes out of scope, so its
// content is complete before a dialog touches it.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A missing or unreadable file gives the same empty array as an empty file. The tests compare with
// non-empty content, so a match also proves that the file exists.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestDialog : public QObject {
    Q_OBJECT
private:
    // Both folders are made afresh in init() and dropped in cleanup(), so no test sees files
    // another one left behind.
    std::unique_ptr<TempProgramDir> program;
    std::unique_ptr<QTemporaryDir> tmp;
    QString root; // with a final "/"

    // Shows the dialog (non-blocking), types the name and clicks OK.
    void enterAndOk(EnterDialog &d, ModalAnswerer &boxes, const QString &name)
    {
        // EnterDialog is modal itself, so the answerer is told to leave it alone before it is
        // shown. The counts the tests check are therefore of message boxes only.
        boxes.ignore(&d);
        d.show();
        d.text->setText(name);
        // click() returns after the OK handling has run, message boxes included. Callers must
        // queue their answers in `boxes` beforehand and can check the disk right afterwards.
        d.buttonBox->button(QDialogButtonBox::Ok)->click();
    }

private slots:
    void initTestCase() { kivraInitResources(); }
    void init()
    {
        program = std::make_unique<TempProgramDir>(QStringList{"qssfiles"});
        tmp = std::make_unique<QTemporaryDir>();
        root = tmp->path() + QLatin1Char('/');
    }
    void cleanup()
    {
        tmp.reset();
        program.reset();
    }

    // ---- Dialog ----
    void dialogSitsBesideTheMainWindow()
    {
        QMainWindow main;
        // The expected place is the main window's position plus (200, 100): 100 + 200 = 300 and 50
        // + 100 = 150. The size is fixed by the dialog, not taken from the main window.
        main.move(100, 50);
        QWidget editor;
        dialog::Dialog d(&main, &editor);
        QCOMPARE(d.geometry(), QRect(300, 150, 500, 400));
        // The main window is kept as a plain reference and not as the Qt parent, so neither one
        // deletes the other.
        QVERIFY(d.parentWidget() == nullptr);
        QCOMPARE(d.mainWindow.data(), static_cast<QWidget *>(&main));
        dialog::Dialog second(&main);
        QCOMPARE(second.geometry(), d.geometry()); // nothing cascades
        QVERIFY(!main.findChildren<QDialog *>().contains(&d));
    }

    void dialogAndMainWindowLiveApart()
    {
        auto main = std::make_unique<QMainWindow>();
        // A QPointer turns null when its object is destroyed, so it shows whether deleting the
        // dialog took the main window with it.
        QPointer<QMainWindow> watch(main.get());
        auto d = std::make_unique<dialog::Dialog>(main.get());
        d.reset();
        QVERIFY(watch); // the main window is untouched
        d = std::make_unique<dialog::Dialog>(main.get());
        // Now the other order: the main window goes first, while the dialog still refers to it.
        main.reset();
        QVERIFY(d->mainWindow.isNull()); // no dangling main window
        QCOMPARE(d->geometry().size(), QSize(500, 400));
    }

    void dialogWithoutParent()
    {
        dialog::Dialog d;
        // With no main window the offset (200, 100) counts from the screen origin.
        QCOMPARE(d.geometry(), QRect(200, 100, 500, 400));
        QVERIFY(d.mainWindow.isNull());
    }

    // ---- fontDialog ----
    void fontDialogLendsTheLogo()
    {
        dialog::fontDialog f;
        // Constructing the host must not show it; it exists to be the parent of a font chooser.
        QVERIFY(!f.isVisible());
        const QImage logo = iconImage(QIcon(QStringLiteral(":/icon/images/headerLogo1.png")));
        QVERIFY(!logo.isNull());
        QCOMPARE(iconImage(f.windowIcon()), logo);
        QDialog chooser(&f); // a window with no icon of its own shows its parent's
        QCOMPARE(iconImage(chooser.windowIcon()), logo);
    }

    // ---- SettingsDialog and the host window ----
    void settingsDialogFrame()
    {
        QMainWindow main;
        // The position is set to show that it has no influence: unlike the base dialog, this one
        // is centred. For a height of 363 the expected y is (600 - 363) / 2 = 118.5, cut to 118; a
        // width of 600 would give x = 100.
        main.move(10, 20);
        QWidget editor;
        SettingsDialog s(&main, &editor);
        QCOMPARE(s.windowTitle(), QStringLiteral("Editör Ayarları"));
        QCOMPARE(s.styleSheet(), QStringLiteral("background-color: #CAD7E0;"));
        // At least 600 x 363, wider when the interface font needs it.
        QVERIFY(s.QWidget::size().width() >= 600);
        QCOMPARE(s.QWidget::size().height(), 363);
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(s.minimumSize(), s.maximumSize());
        // The settings dialog centres itself on the (800 x 600) offscreen screen.
        QCOMPARE(s.pos(), QPoint((800 - s.QWidget::size().width()) / 2, 118));
        QCOMPARE(s.mainWindow.data(), static_cast<QWidget *>(&main));
        QCOMPARE(s.textPad.data(), &editor);
        QCOMPARE(iconImage(s.windowIcon()), iconImage(QIcon(QStringLiteral(":/icon/images/settings_i.png"))));
        QVERIFY(s.editorBox && s.tabWidthBox);
    }

    void hostWindowEndsWithTheDialogsResult()
    {
        // The host window ends the process it runs in, so it can only be tested in a child
        // process; here it would stop the whole test run.
        QProcess child;
        // The child starts from the full environment of this process, so settings such as the Qt
        // platform choice reach it too.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
        // The child uses this test's program folder, which stays in place until cleanup().
        env.insert(QStringLiteral("KIVRA_HOME"), program->path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(30000));
        // exitCode() is meaningful only after a normal exit, so this is checked first. The 3 is
        // the code the answerer passes to done(); 99 would mean that the host's constructor had
        // returned.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 3);
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput().trimmed()),
                 QStringLiteral("SettingsDialog|Editör Ayarları"));
    }

    // ---- EnterDialog: construction ----
    void modesAndTheirWindows_data()
    {
        QTest::addColumn<bool>("rename");
        QTest::addColumn<bool>("fileDir");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::newRow("rename folder") << true << true << "Rename Directory" << "ders";
        QTest::newRow("rename file") << true << false << "Rename File" << "ders";
        QTest::newRow("create folder") << false << true << "Create Directory" << "in: /tmp/x/";
        // When creating, fileDir makes no difference: this row expects the same window as the one
        // above it.
        QTest::newRow("create folder, fileDir false") << false << false << "Create Directory"
                                                      << "in: /tmp/x/";
    }
    void modesAndTheirWindows()
    {
        QFETCH(bool, rename);
        QFETCH(bool, fileDir);
        QFETCH(QString, title);
        QFETCH(QString, label);
        QWidget parent;
        // The label depends on the mode: renaming shows the given name, creating shows "in: " and
        // the folder from the last argument.
        EnterDialog d(&parent, "ders", "/home/ders", fileDir, QVariant(42), rename, "/tmp/x/");
        QVERIFY(d.isModal());
        QCOMPARE(d.parentWidget(), &parent);
        QCOMPARE(d.windowTitle(), title);
        QCOMPARE(d.label->text(), label);
        QCOMPARE(d.text->placeholderText(), QStringLiteral("Enter name"));
        QCOMPARE(d.fileInfo, QVariant(42));
        QVERIFY(d.buttonBox->button(QDialogButtonBox::Ok));
        QVERIFY(d.buttonBox->button(QDialogButtonBox::Cancel));
    }

    void backslashesBecomeSlashesButTheLabelKeepsThem()
    {
        // Leaving out the last two arguments gives rename mode, as the rename tests below rely on.
        // Only the stored name and path are converted; the label keeps the text as it was passed.
        EnterDialog d(nullptr, "C:\\ders\\a.py", "C:\\ders\\a.py", false, {});
        QCOMPARE(d.label->text(), QStringLiteral("C:\\ders\\a.py"));
        QCOMPARE(d.fileName, QStringLiteral("C:/ders/a.py"));
        QCOMPARE(d.filePath, QStringLiteral("C:/ders/a.py"));
        QCOMPARE(EnterDialog::checkPath("a/b"), QStringLiteral("a/b"));
    }

    void cancelClosesAndChangesNothing()
    {
        writeFile(root + "a.py", "x");
        EnterDialog d(nullptr, "a.py", root + "a.py", false, {});
        d.show();
        // A different name is typed first, so that a Cancel which renamed anyway would leave a
        // b.py behind.
        d.text->setText("b.py");
        d.buttonBox->button(QDialogButtonBox::Cancel)->click();
        QVERIFY(!d.isVisible());
        QVERIFY(QFile::exists(root + "a.py"));
        QVERIFY(!QFile::exists(root + "b.py"));
    }

    // ---- EnterDialog: renaming a file ----
    void fileRenameInItsFolder()
    {
        QDir().mkpath(root + "ders");
        // File and folder share a name on purpose. Only the last part of the path may change:
        // ders/ders becomes ders/odev, not odev/odev.
        writeFile(root + "ders/ders", "print(1)\n");
        ModalAnswerer boxes;
        EnterDialog d(nullptr, "ders", root + "ders/ders", false, {});
        enterAndOk(d, boxes, "odev");
        QCOMPARE(readFile(root + "ders/odev"), QByteArray("print(1)\n"));
        QVERIFY(!QFile::exists(root + "ders/ders"));
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected)); // the outcome is on disk only
        QCOMPARE(boxes.count(), 0);
    }

    void fileClash_data()
    {
        QTest::addColumn<QString>("existing"); // the clashing entry
        QTest::addColumn<QString>("answer");   // "Evet", "Hayır" or "<Escape>"
        QTest::addColumn<bool>("renamed");
        QTest::newRow("file, Evet replaces it") << "b.py" << "Evet" << true;
        QTest::newRow("file, Hayır keeps both") << "b.py" << "Hayır" << false;
        QTest::newRow("file, Escape keeps both") << "b.py" << "<Escape>" << false;
        QTest::newRow("hidden file, Evet") << ".b.py" << "Evet" << true;
        QTest::newRow("hidden file, Hayır") << ".b.py" << "Hayır" << false;
    }
    void fileClash()
    {
        QFETCH(QString, existing);
        QFETCH(QString, answer);
        QFETCH(bool, renamed);
        // The two contents tell the files apart afterwards: "yeni" under the existing name means
        // it was replaced, "eski" means it was kept.
        writeFile(root + "a.py", "yeni");
        writeFile(root + existing, "eski");
        ModalAnswerer boxes;
        if (answer == "<Escape>")
            boxes.escape();
        else
            boxes.answer(answer);
        EnterDialog d(nullptr, "a.py", root + "a.py", false, {});
        enterAndOk(d, boxes, existing);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.text(), QStringLiteral("Dosya zaten mevcut <br>Devam etmek istemisiniz?"));
        QCOMPARE(boxes.icon(), QMessageBox::Question);
        if (renamed) {
            QVERIFY(!QFile::exists(root + "a.py"));
            QCOMPARE(readFile(root + existing), QByteArray("yeni"));
        } else {
            QCOMPARE(readFile(root + "a.py"), QByteArray("yeni"));
            QCOMPARE(readFile(root + existing), QByteArray("eski"));
        }
        QVERIFY(!d.isVisible());
    }

    void clashIsCaseSensitive()
    {
        writeFile(root + "a.py", "yeni");
        // This needs a case-sensitive file system; elsewhere b.py and B.py would be one file and
        // the last two comparisons could not both hold.
        writeFile(root + "B.py", "eski");
        ModalAnswerer boxes;
        EnterDialog d(nullptr, "a.py", root + "a.py", false, {});
        enterAndOk(d, boxes, "b.py");
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(readFile(root + "b.py"), QByteArray("yeni"));
        QCOMPARE(readFile(root + "B.py"), QByteArray("eski"));
    }

    void existingFolderIsReported()
    {
        // "Evet" to the clash with a folder: the file cannot go over it, and
        // the learner is told so; both stay.
        writeFile(root + "a.py", "yeni");
        QDir().mkpath(root + "klasor");
        writeFile(root + "klasor/icerik", "kalsın");
        ModalAnswerer boxes;
        // The answers are used in order: "Evet" for the clash question, then "Tamam" for the error
        // box, which is number 1 when counting from 0.
        boxes.answer("Evet").answer("Tamam");
        EnterDialog d(nullptr, "a.py", root + "a.py", false, {});
        enterAndOk(d, boxes, "klasor");
        QCOMPARE(boxes.count(), 2);
        QVERIFY(boxes.text(1).startsWith(QStringLiteral("Dosya yeniden adlandırılamadı<br>[Errno ")));
        QCOMPARE(boxes.icon(1), QMessageBox::Critical);
        QCOMPARE(readFile(root + "a.py"), QByteArray("yeni"));
        QCOMPARE(readFile(root + "klasor/icerik"), QByteArray("kalsın"));
    }

    void nameReachingIntoASubFolderAsksToo()
    {
        writeFile(root + "a.py", "yeni");
        QDir().mkpath(root + "alt");
        writeFile(root + "alt/b.py", "eski");
        ModalAnswerer boxes;
        boxes.answer("Hayır");
        EnterDialog d(nullptr, "a.py", root + "a.py", false, {});
        // The typed name is appended to the file's folder as it stands, slash included, so the
        // target is alt/b.py and the clash check looks there.
        enterAndOk(d, boxes, "alt/b.py");
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(readFile(root + "alt/b.py"), QByteArray("eski"));
        QCOMPARE(readFile(root + "a.py"), QByteArray("yeni"));
    }

    void fileRenameWithEmptyNameFails()
    {
        writeFile(root + "a.py", "x");
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        EnterDialog d(nullptr, "a.py", root + "a.py", false, {});
        enterAndOk(d, boxes, "");
        QCOMPARE(boxes.count(), 1);
        QVERIFY(boxes.text().startsWith(QStringLiteral("Dosya yeniden adlandırılamadı<br>[Errno ")));
        // With an empty name the target is the bare folder: for a root of /tmp/q/ the message
        // names '/tmp/q/a.py' and '/tmp/q/'. The arrow's ">" appears escaped because the message
        // is HTML.
        QVERIFY(boxes.text().contains(QStringLiteral("'%1' -&gt; '%2'").arg(root + "a.py", root)));
        QVERIFY(QFile::exists(root + "a.py"));
        QVERIFY(!d.isVisible());
    }

    void fileRenameOfAMissingFileIsReported()
    {
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        EnterDialog d(nullptr, "yok.py", root + "yok.py", false, {});
        enterAndOk(d, boxes, "var.py");
        QVERIFY(boxes.text().contains(QStringLiteral("No such file or directory")));
        QVERIFY(!d.isVisible());
    }

    void pathsInMessagesShowAsTyped()
    {
        // A name that looks like HTML must not vanish from the message.
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        // No such file is created, so the rename fails and the error message has to quote the
        // path.
        EnterDialog d(nullptr, "<b>.py", root + "<b>.py", false, {});
        enterAndOk(d, boxes, "x.py");
        QVERIFY(boxes.text().contains(QStringLiteral("&lt;b&gt;.py")));
    }

    // ---- EnterDialog: renaming a folder ----
    void folderRename()
    {
        // The inner folder must arrive under the new name, which tells a real rename from merely
        // making a new folder.
        QDir().mkpath(root + "eski/ic");
        ModalAnswerer boxes;
        EnterDialog d(nullptr, "eski", root + "eski", true, {});
        enterAndOk(d, boxes, "yeni");
        QVERIFY(QFileInfo(root + "yeni/ic").isDir());
        QVERIFY(!QFileInfo::exists(root + "eski"));
        QVERIFY(!d.isVisible());
        QCOMPARE(boxes.count(), 0);
    }

    void folderLabelDotDotOnlyCloses()
    {
        QDir().mkpath(root + "eski");
        ModalAnswerer boxes;
        // The name passed in is "..", while the path is a real folder. OK then closes the dialog
        // without renaming anything, whatever was typed.
        EnterDialog d(nullptr, "..", root + "eski", true, {});
        enterAndOk(d, boxes, "yeni");
        QVERIFY(!d.isVisible());
        QVERIFY(QFileInfo(root + "eski").isDir());
        QVERIFY(!QFileInfo::exists(root + "yeni"));
    }

    void folderEmptyNameKeepsTheDialogOpen()
    {
        QDir().mkpath(root + "eski");
        ModalAnswerer boxes;
        EnterDialog d(nullptr, "eski", root + "eski", true, {});
        enterAndOk(d, boxes, "");
        // Unlike a file rename, where an empty name is tried and reported, a folder rename with an
        // empty name does nothing and lets the user go on typing.
        QVERIFY(d.isVisible());
        QVERIFY(QFileInfo(root + "eski").isDir());
        QCOMPARE(boxes.count(), 0);
        d.text->setText("yeni");
        // Clicked directly, because the dialog is already shown and already ignored by the
        // answerer.
        d.buttonBox->button(QDialogButtonBox::Ok)->click();
        QVERIFY(!d.isVisible());
        QVERIFY(QFileInfo(root + "yeni").isDir());
    }

    void folderOverAnExistingFolderIsReported_data()
    {
        QTest::addColumn<bool>("emptyTarget");
        // POSIX rename() may replace an empty folder silently, so this row makes sure that the
        // dialog refuses that case as well.
        QTest::newRow("empty folder") << true;
        QTest::newRow("folder with content") << false;
    }
    void folderOverAnExistingFolderIsReported()
    {
        QFETCH(bool, emptyTarget);
        QDir().mkpath(root + "eski");
        writeFile(root + "eski/dosya", "1");
        QDir().mkpath(root + "hedef");
        if (!emptyTarget)
            writeFile(root + "hedef/dosya", "2");
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        EnterDialog d(nullptr, "eski", root + "eski", true, {});
        enterAndOk(d, boxes, "hedef");
        QCOMPARE(boxes.count(), 1);
        QVERIFY(boxes.text().startsWith(QStringLiteral("Yol yeniden adlandırılamadı<br><br>[Errno ")));
        QCOMPARE(boxes.icon(), QMessageBox::Critical);
        QCOMPARE(readFile(root + "eski/dosya"), QByteArray("1"));
        QVERIFY(QFileInfo(root + "hedef").isDir());
        QVERIFY(!d.isVisible());
    }

    void folderPathEndingInSlashTargetsInsideItself()
    {
        QDir().mkpath(root + "a/b");
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        // With the final slash, everything up to the last "/" is the folder itself. Typing "c"
        // therefore aims at a/b/c, inside the folder being moved, and the rename fails.
        EnterDialog d(nullptr, "b", root + "a/b/", true, {});
        enterAndOk(d, boxes, "c");
        QCOMPARE(boxes.count(), 1);
        QVERIFY(boxes.text().contains(QStringLiteral("'%1' -&gt; '%2'").arg(root + "a/b/", root + "a/b/c")));
        QVERIFY(QFileInfo(root + "a/b").isDir());
        QVERIFY(!QFileInfo::exists(root + "a/b/c"));
    }

    // ---- EnterDialog: making a folder ----
    void makeFolder_data()
    {
        QTest::addColumn<QString>("folderPath"); // below the temporary folder
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("made");
        QTest::newRow("plain name") << "x/" << "ders" << "x/ders";
        QTest::newRow("slashes around") << "x/" << "/ders/" << "x/ders";
        QTest::newRow("many slashes") << "x/" << "//ders//" << "x/ders";
        QTest::newRow("trailing slash only") << "x/" << "ders/" << "x/ders";
        // Folder and name are joined as plain text, so "x" and "y" give "xy" beside x. Callers
        // must pass the folder with its final slash to get a folder inside it.
        QTest::newRow("no final slash on the folder") << "x" << "y" << "xy";
        QTest::newRow("Turkish letters") << "x/" << "ödevler ğ" << "x/ödevler ğ";
    }
    void makeFolder()
    {
        QFETCH(QString, folderPath);
        QFETCH(QString, typed);
        QFETCH(QString, made);
        QDir().mkpath(root + "x");
        ModalAnswerer boxes;
        // In create mode the name and path arguments stay empty; the last argument alone says
        // where the new folder goes.
        EnterDialog d(nullptr, "", "", true, {}, false, root + folderPath);
        enterAndOk(d, boxes, typed);
        QVERIFY(QFileInfo(root + made).isDir());
        QCOMPARE(boxes.count(), 0);
        QVERIFY(!d.isVisible());
    }

    void makeFolderFailures_data()
    {
        QTest::addColumn<QString>("typed");
        // The empty name leaves x/ itself as the target, which already exists.
        QTest::newRow("empty name: the folder itself") << "";
        QTest::newRow("existing folder") << "var";
        QTest::newRow("missing parent") << "yok/alt";
    }
    void makeFolderFailures()
    {
        QFETCH(QString, typed);
        QDir().mkpath(root + "x/var");
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        EnterDialog d(nullptr, "", "", true, {}, false, root + "x/");
        enterAndOk(d, boxes, typed);
        QCOMPARE(boxes.count(), 1);
        QVERIFY(boxes.text().startsWith(QStringLiteral("Dizin oluşturulamadı<br>[Errno ")));
        QVERIFY(boxes.text().contains(root + "x/" + typed));
        QCOMPARE(boxes.icon(), QMessageBox::Critical);
        QVERIFY(!d.isVisible());
        // Only the last level is ever created: a failed "yok/alt" must not leave "yok" behind.
        QVERIFY(!QFileInfo::exists(root + "x/yok"));
    }
};

int main(int argc, char **argv)
{
    // This is decided before any application object is made, since childMain() creates its own and
    // a process may hold only one.
    if (qEnvironmentVariableIsSet(childVariable))
        return childMain(argc, argv);
    QApplication app(argc, argv);
    TestDialog test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_dialog.moc"
