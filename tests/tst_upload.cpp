// The upload window: the new file it saves under a typed name (never over
// anything), the save into the editor's own file, and the cloud upload
// against the stand-in web service with its parts, messages and result code.
#include "Components/LoginProcesses/fileuploadwindow.h"
#include "cloudhome.h"
#include "codeeditor.h"
#include "machineid.h"
#include "modalanswerer.h"
#include "resources.h"
#include "standinservice.h"
#include "tempprogramdir.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {

// Must equal the token in the seed below, as it is how the service recognises the learner. It is
// also compared with the authorization header that arrives.
const QString token = QStringLiteral("tok-ogrenci");
// The whole starting state of the service: one learner. Tests that read the files or upload_logs
// tables rely on finding just what they uploaded themselves.
const char *const seed = R"({"learners": [{"email": "ali@okul.test", "password": "gizli", "fullname": "Ali Veli",
                                          "token": "tok-ogrenci"}]})";
// Used both to choose which request gets a prepared reply and to filter the request log, so other
// calls do not disturb the counts.
const char *const uploadPath = "/api/v1/user/file/upload";

// The names of a logged request's multipart parts, in order.
QStringList partNames(const QVariantMap &request)
{
    // The order is kept on purpose, since the tests compare the result with an ordered list.
    QStringList out;
    for (const QVariantMap &p : StandInService::partsOf(request))
        out << p.value("name").toString();
    return out;
}

// Types `name` into the window's field and presses "Tamam".
std::function<void(QWidget *)> typeAndPress(const QString &name)
{
    // The name is captured by value because the function runs later, when the window is open, and
    // not while the test is setting up its steps.
    return [name](QWidget *w) {
        auto *win = qobject_cast<fileUploadWindow *>(w);
        // A failed check leaves only this lambda, not the test that queued it. The click is then
        // skipped, and the test's later checks still run.
        QVERIFY(win);
        win->inputName->setText(name);
        win->button->click();
    };
}

std::function<void(QWidget *)> press()
{
    return [](QWidget *w) { qobject_cast<fileUploadWindow *>(w)->button->click(); };
}

} // namespace

// The service lives for the whole program, while the folders, the home and the editor are made
// anew for each test. A test either calls the window's methods directly or runs exec() with a
// ModalAnswerer prepared beforehand. It then checks the same action from several sides: message,
// returnValue, editor, disk and service.
class TestUpload : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<cloudtest::TestHome> home;
    std::unique_ptr<StandInService> service;
    std::unique_ptr<codeeditor::CodeEditor> editor;
    // File names are appended to it directly, so it has to end with a separator.
    QString box; // the user folder of this test

    // The window gets a plain pointer to the editor, which the fixture owns. Windows are local to
    // a test and so are gone before cleanup() destroys the editor. Without a log argument the path
    // is null.
    std::unique_ptr<fileUploadWindow> window(bool cloud = true, const QString &log = QString())
    {
        return std::make_unique<fileUploadWindow>(editor.get(), token, log, cloud);
    }
    // What the service keeps of the learner's cloud file `name`.
    QByteArray cloudFile(const QString &name) const
    {
        // The marker for a missing row keeps "never uploaded" apart from a file that was uploaded
        // empty.
        const auto r = service->rows("SELECT content FROM files WHERE name = ?", {name});
        return r.isEmpty() ? QByteArray("<yok>") : r[0].value("content").toByteArray();
    }

private slots:
    // One stand-in for the whole program, back to its seed before each test.
    void initTestCase()
    {
        kivraInitResources();
        service = std::make_unique<StandInService>(seed);
        // If this fails, Qt Test runs none of the test functions, so they do not each fail for the
        // same reason.
        QVERIFY2(service->start(), qPrintable(service->errorText()));
    }
    // Here reset() belongs to the smart pointer and destroys the service. In init() the arrow form
    // calls the service's own reset(), which keeps it running.
    void cleanupTestCase() { service.reset(); }
    void init()
    {
        // Clears the rows and logged requests of the test before, on which the exact counts in the
        // upload tests depend.
        QVERIFY2(service->reset(), qPrintable(service->errorText()));
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles", "Data"});
        home = std::make_unique<cloudtest::TestHome>();
        box = home->box;
        // A new editor has a null filename. The tests use this to tell an unnamed text from one
        // that already has a file.
        editor = std::make_unique<codeeditor::CodeEditor>();
    }
    // Tears down in the reverse order of init(), so the editor goes before the folders that its
    // filename may point into.
    void cleanup()
    {
        editor.reset();
        home.reset();
        dir.reset();
    }

    void looksAsDesigned()
    {
        auto w = window();
        QCOMPARE(w->windowTitle(), QStringLiteral("Bulut Yöneticisi"));
        // Equal minimum and maximum sizes mean that the window cannot be resized.
        QCOMPARE(w->minimumSize(), QSize(360, 160));
        QCOMPARE(w->maximumSize(), QSize(360, 160));
        QCOMPARE(w->name->text(), QStringLiteral("Dosya İsmi: "));
        QCOMPARE(w->inputName->geometry(), QRect(125, 30, 170, 25));
        QCOMPARE(w->button->text(), QStringLiteral("Tamam"));
        QCOMPARE(w->button->geometry(), QRect(120, 70, 100, 40));
        QVERIFY(w->button->isDefault());
        QCOMPARE(w->groupBox->objectName(), QStringLiteral("settingsTab"));
        // Zero is the value before anything was saved or sent; the other tests compare against it.
        QCOMPARE(w->returnValue, 0);
    }

    // ------------------------------------------------------------- new file

    void newFileName_data()
    {
        // The rows show one rule: the name is cut at its first dot and .py is added.
        // "final.sinav.py" becomes "final" and then "final.py". For "." nothing is left before the
        // dot, so the file is ".py", which is still accepted, unlike an empty field.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "odev" << "odev.py";
        QTest::newRow("other ending") << "odev.txt" << "odev.py";
        QTest::newRow("two dots") << "final.sinav.py" << "final.py";
        QTest::newRow("a.b.c") << "a.b.c" << "a.py";
        QTest::newRow("dot only") << "." << ".py";
        QTest::newRow("leading dot") << ".gizli" << ".py";
        QTest::newRow("blanks kept") << "  " << "  .py";
        QTest::newRow("turkish and blank") << "ödev şiir" << "ödev şiir.py";
        // A slash is passed through as a path. It works here because the test creates the
        // subfolder first; newFileRefusals covers the case where it is missing.
        QTest::newRow("subfolder") << "dersler/odev" << "dersler/odev.py";
    }
    void newFileName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, file);
        // mkpath also creates the missing parents, so the user folder itself exists for every row.
        QDir().mkpath(box + "dersler");
        editor->setText("print('ç')\nx = 1\n");
        auto w = window();
        w->inputName->setText(typed);
        // The argument is the icon for a possible error message and has no part in a successful
        // save.
        QVERIFY(w->saveNewFile(QMessageBox::Critical));
        // Saving ties the editor to the new file, so a later save or upload treats it as an
        // existing one.
        QCOMPARE(editor->filename, box + file);
        // The two bytes c3 a7 are the UTF-8 form of ç, which fixes the encoding on disk.
        QCOMPARE(cloudtest::readBytes(box + file), QByteArray("print('\xc3\xa7')\nx = 1\n"));
        QCOMPARE(w->returnValue, 1);
        QCOMPARE(w->directoryPath, box);
    }

    // Whatever stands at the path is kept: a file, a folder, a dangling link.
    void newFileNeverReplaces_data()
    {
        QTest::addColumn<QString>("what");
        // The icon travels as an int and is turned back into the enum at the call, so no extra
        // type has to be registered for the data table.
        QTest::addColumn<int>("icon");
        QTest::newRow("file, critical") << "file" << int(QMessageBox::Critical);
        QTest::newRow("file, warning") << "file" << int(QMessageBox::Warning);
        QTest::newRow("folder") << "folder" << int(QMessageBox::Critical);
        QTest::newRow("dangling link") << "link" << int(QMessageBox::Critical);
    }
    void newFileNeverReplaces()
    {
        QFETCH(QString, what);
        QFETCH(int, icon);
        QDir().mkpath(box);
        const QString path = box + "odev.py";
        // The link's target "yok" is never created, so a plain existence check that follows the
        // link would report the name as free. The save must still be refused, as writing through
        // the link would create the target.
        if (what == "file")
            QVERIFY(cloudtest::writeBytes(path, "eski"));
        else if (what == "folder")
            QDir().mkpath(path);
        else
            QFile::link(box + "yok", path);
        editor->setText("yeni");
        auto w = window();
        w->inputName->setText("odev");
        // The answer has to be queued before the save, because the message box blocks inside
        // saveNewFile until somebody closes it.
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        QVERIFY(!w->saveNewFile(QMessageBox::Icon(icon)));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.text(), QStringLiteral("Belgelerim\\KivraKutu klasörü altında 'odev.py' Adında bir dosya zaten "
                                              "bulunuyor. Lüften isim değişikliği yapıp tekrar kaydetmeyi deneyiniz."));
        QCOMPARE(int(boxes.icon()), icon);
        if (what == "file")
            QCOMPARE(cloudtest::readBytes(path), QByteArray("eski"));
        // Shows that nothing was written through the dangling link; in the other rows the path
        // does not exist anyway.
        QVERIFY(!QFileInfo(box + "yok").exists());
        // A refused save must leave the editor unnamed, or the next save would go straight to the
        // file that was just protected.
        QVERIFY(editor->filename.isNull());
        QCOMPARE(w->returnValue, 0);
    }

    // A taken name that looks like markup is shown as it stands.
    void existsMessageIsPlainText()
    {
        QDir().mkpath(box);
        QVERIFY(cloudtest::writeBytes(box + "<b>x.py", "eski"));
        editor->setText("yeni");
        auto w = window();
        w->inputName->setText("<b>x");
        // Starts with a value other than the expected one, so the comparison fails if the box
        // never appeared.
        Qt::TextFormat format = Qt::AutoText;
        ModalAnswerer boxes;
        // A custom action is needed because the text format can be read only while the box is
        // open. The action must close the box itself, or the save would never return.
        boxes.act([&](QWidget *b) {
            format = qobject_cast<QMessageBox *>(b)->textFormat();
            qobject_cast<QMessageBox *>(b)->accept();
        });
        QVERIFY(!w->saveNewFile(QMessageBox::Critical));
        QCOMPARE(format, Qt::PlainText);
        QVERIFY(boxes.text().contains("'<b>x.py'"));
    }

    void newFileRefusals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("documents");
        // An empty message in a row means that the wording is left open and only a non-empty text
        // is required.
        QTest::addColumn<QString>("message"); // empty: any error text
        QTest::newRow("empty name") << "" << true << "Lütfen bir dosya adı giriniz.";
        QTest::newRow("missing subfolder") << "yok/odev" << true << "";
        QTest::newRow("no documents folder") << "odev" << false << "";
    }
    void newFileRefusals()
    {
        QFETCH(QString, typed);
        QFETCH(bool, documents);
        QFETCH(QString, message);
        // With the parent folder gone, the row tests that the save reports an error and does not
        // build the whole path again.
        if (!documents)
            QDir(home->filePath("Documents")).removeRecursively();
        editor->setText("x");
        auto w = window();
        w->inputName->setText(typed);
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        QVERIFY(!w->saveNewFile(QMessageBox::Critical));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.icon(), QMessageBox::Critical);
        if (!message.isEmpty())
            QCOMPARE(boxes.text(), message);
        else
            QVERIFY(!boxes.text().isEmpty());
        QVERIFY(editor->filename.isNull());
        QCOMPARE(w->returnValue, 0);
        QVERIFY(!QFileInfo::exists(home->filePath("Documents/KivraKutu/odev.py")));
        // For the empty name the right side is true && false, so the refusal must come before the
        // user folder is created. For "yok/odev" it is true: the folder appears although the file
        // in its missing subfolder cannot be written. Without Documents it is false.
        QCOMPARE(QFileInfo::exists(home->filePath("Documents/KivraKutu")), documents && !typed.isEmpty());
    }

    void saveCurrentFileKeepsLineEnds()
    {
        const QString path = home->filePath("prog.py");
        QVERIFY(cloudtest::writeBytes(path, "old"));
        // Holds all three line endings at once, CRLF, lone CR and LF, so any conversion during the
        // save would change the bytes compared below.
        editor->setText("a = 1\r\nb = 2\rc\n");
        editor->filename = path;
        auto w = window();
        w->saveCurrentFile();
        QCOMPARE(cloudtest::readBytes(path), QByteArray("a = 1\r\nb = 2\rc\n"));
        // Saving into the editor's own file leaves the code at 0; the value 1 is kept for a new
        // file.
        QCOMPARE(w->returnValue, 0);
    }

    // -------------------------------------------------------------- upload

    // A new, unnamed text with CRLF lines: saved as typed, uploaded under its
    // base name with LF lines and the action log beside it.
    void uploadNewFileAccepted()
    {
        const QString log = home->filePath("Log/2021_03_05-14_07_09.042.json");
        QDir().mkpath(home->filePath("Log"));
        // The log gets CRLF endings so that the comparison at the end can show that they are
        // converted for the upload, as with the program text.
        QVERIFY(cloudtest::writeBytes(log, "[\r\n{\"action\": \"Eylem: Aç\"}\r\n]"));
        editor->setText("print('merhaba')\r\nx = 'ş'\r\n");
        auto w = window(true, log);
        ModalAnswerer boxes;
        // The steps are used in order, one per modal window: the first fills in and presses the
        // upload window, the second closes the message that follows. They must be queued first,
        // since exec() returns only after both are done.
        boxes.act(typeAndPress("ödev 1")).answer("Tamam");
        w->exec();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(w->result(), 1);
        // The two are the upload window and one message box, so no extra question or error came up
        // on the way.
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.icon(), QMessageBox::Information);
        QCOMPARE(boxes.text(), QStringLiteral("<b>Başarılı!<br></b>Dosyanız ödev 1.py olarak Belgelerim\\KivraKutu "
                                              "klasörüne kaydedildi ve Buluta yüklendi"));
        QCOMPARE(w->returnValue, 1);
        QCOMPARE(editor->filename, box + "ödev 1.py");
        // The local file keeps CRLF and ş as c5 9f. The bytes the service kept, checked further
        // down, have LF instead, so the conversion must touch just the uploaded copy.
        QCOMPARE(cloudtest::readBytes(box + "ödev 1.py"), QByteArray("print('merhaba')\r\nx = '\xc5\x9f'\r\n"));

        const auto sent = service->requests(uploadPath);
        QCOMPARE(sent.size(), 1);
        const QVariantMap &r = sent[0];
        QCOMPARE(r.value("method").toString(), QStringLiteral("POST"));
        QCOMPARE(r.value("authorization").toString(), "Bearer " + token);
        QVERIFY(r.value("content_type").toString().startsWith("multipart/form-data; boundary="));
        const auto parts = StandInService::partsOf(r);
        QCOMPARE(partNames(r), (QStringList{"mac_address", "file", "logs"}));
        // A part without a filename is an ordinary form field. This separates the address from the
        // two file parts after it.
        QVERIFY(parts[0].value("filename").isNull());
        QCOMPARE(StandInService::fieldsOf(r),
                 (QVector<QPair<QString, QString>>{{"mac_address", machineid::macAddressText()}}));
        QCOMPARE(parts[1].value("filename").toString(), QStringLiteral("ödev 1.py"));
        QCOMPARE(parts[1].value("content_type").toString(), QStringLiteral("text/x-python"));
        QCOMPARE(parts[2].value("filename").toString(), QStringLiteral("2021_03_05-14_07_09.042.json"));
        QCOMPARE(parts[2].value("content_type").toString(), QStringLiteral("application/json"));
        // what the service kept is what went on the wire: LF lines, UTF-8
        const auto files = service->rows("SELECT name, content FROM files");
        QCOMPARE(files.size(), 1);
        QCOMPARE(files[0].value("name").toString(), QStringLiteral("ödev 1.py"));
        QCOMPARE(files[0].value("content").toByteArray(), QByteArray("print('merhaba')\nx = '\xc5\x9f'\n"));
        const auto logs = service->rows("SELECT name, content FROM upload_logs");
        QCOMPARE(logs.size(), 1);
        QCOMPARE(logs[0].value("name").toString(), QStringLiteral("2021_03_05-14_07_09.042.json"));
        QCOMPARE(logs[0].value("content").toByteArray(), QByteArray("[\n{\"action\": \"Eylem: A\xc3\xa7\"}\n]"));
    }

    // Refused, then sent again from the same window and accepted: 2, then 1
    // with the text for a file the editor has.
    void uploadNewFileRefusedThenAccepted()
    {
        // Prepares one reply only. The second upload in this test gets the service's normal answer
        // and is really stored.
        QVERIFY(service->failNextReply(200, R"({"ok": false, "description": "Kotanız doldu."})", uploadPath));
        editor->setText("x = 1\n");
        auto w = window(true, home->filePath("Log/yok.json"));
        // Minus one is no code the window is expected to give, so it shows whether the action in
        // the middle ran at all.
        int codeAfterRefusal = -1;
        ModalAnswerer boxes;
        // Four steps: name and press, close the refusal, change the text and press again in the
        // same window, close the success message. The window counts again when it returns to the
        // front, which makes four in all.
        boxes.act(typeAndPress("deneme"))
            .answer("Tamam")
            .act([&](QWidget *win) {
                // The code must be read between the two attempts, because the accepted upload
                // replaces 2 with 1.
                codeAfterRefusal = w->returnValue;
                editor->setText("x = 2\n");
                press()(win);
            })
            .answer("Tamam");
        w->exec();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(boxes.count(), 4);
        // Steps are numbered from zero: 1 is the refusal and 3 the final message.
        QCOMPARE(boxes.text(1), QStringLiteral("Kotanız doldu."));
        QCOMPARE(boxes.icon(1), QMessageBox::Critical);
        QCOMPARE(codeAfterRefusal, 2);
        // The first attempt already saved the file and named the editor. The second press
        // therefore takes the path for existing files, with its shorter text and no new question
        // about the name.
        QCOMPARE(boxes.text(3), QStringLiteral("<b>Başarılı!<br></b>deneme.py adlı dosya Buluta yüklendi"));
        QCOMPARE(w->returnValue, 1);
        QCOMPARE(cloudtest::readBytes(box + "deneme.py"), QByteArray("x = 2\n"));
        const auto sent = service->requests(uploadPath);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(partNames(sent[1]), (QStringList{"mac_address", "file"})); // no action log on disk yet
        QCOMPARE(cloudFile("deneme.py"), QByteArray("x = 2\n"));
    }

    // Escape after a refusal reports 2, so the caller can remove the file.
    void refusedNewFileThenClosed()
    {
        // The refusal is given as the number 0 instead of false, which must count as a refusal
        // too.
        QVERIFY(service->failNextReply(200, R"({"ok": 0, "description": "Hayır."})", uploadPath));
        editor->setText("x");
        auto w = window();
        ModalAnswerer boxes;
        boxes.act(typeAndPress("a")).answer("Tamam").escape();
        w->exec();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        // Escape rejects the dialog, so result() is 0 while returnValue keeps the 2 from the
        // refusal. A caller has to look at returnValue to learn that a file was saved.
        QCOMPARE(w->result(), 0);
        QCOMPARE(w->returnValue, 2);
        // The window itself leaves the saved file in place after a refusal.
        QVERIFY(QFileInfo::exists(box + "a.py"));
    }

    // An editor with a file: saved first, uploaded directly; the code stays 0
    // whatever the service says, and a reply that is not an envelope is a
    // failure that changes nothing.
    void uploadExistingFile_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        // The "ok" field decides, not the HTTP status: 500 with ok true is a success. The message
        // contains markup, so the & in the file name has to arrive as &amp; to be displayed
        // correctly.
        QTest::newRow("accepted, error status") << 500 << QByteArray(R"({"ok": true})")
                                                << "<b>Başarılı!<br></b>eski &amp; yeni.py adlı dosya Buluta yüklendi"
                                                << int(QMessageBox::Information);
        // The service's description is expected unchanged, tags included, in contrast to the
        // escaped file name above.
        QTest::newRow("refused") << 200 << QByteArray(R"({"ok": false, "description": "Sunucu <i>meşgul</i>"})")
                                 << "Sunucu <i>meşgul</i>" << int(QMessageBox::Critical);
        // Only a real true counts as acceptance; the text "true" is handled as a refusal and its
        // description is shown.
        QTest::newRow("ok as text") << 200 << QByteArray(R"({"ok": "true", "description": "Olmadı"})") << "Olmadı"
                                    << int(QMessageBox::Critical);
        // A body that is not JSON offers no description, so the row asks for some error text
        // without fixing the words.
        QTest::newRow("html page") << 502 << QByteArray("<html>Bad Gateway</html>") << "" << int(QMessageBox::Critical);
        QTest::newRow("refusal without description") << 200 << QByteArray(R"({"ok": false})") << ""
                                                     << int(QMessageBox::Critical);
    }
    void uploadExistingFile()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QFETCH(int, icon);
        // The content type follows from the first byte of the body, so the HTML row is also
        // labelled as HTML.
        QVERIFY(service->failNextReply(status, body, uploadPath, 0,
                                       body.startsWith('<') ? "text/html" : "application/json"));
        const QString path = home->filePath("eski & yeni.py");
        QVERIFY(cloudtest::writeBytes(path, "old\n"));
        // Setting the filename in advance selects the path without a name prompt. uploadCloud()
        // can then be called directly, and the only modal window is the final message.
        editor->filename = path;
        editor->setText("new\n");
        auto w = window();
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        w->uploadCloud();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(int(boxes.icon()), icon);
        if (message.isEmpty())
            QVERIFY(!boxes.text().isEmpty());
        else
            QCOMPARE(boxes.text(), message);
        // The new text is on disk in every row, refusals included, because the save comes before
        // the upload.
        QCOMPARE(cloudtest::readBytes(path), QByteArray("new\n"));
        QCOMPARE(editor->filename, path);
        QCOMPARE(w->returnValue, 0);
        // Exactly one request means that a failed upload is not repeated by itself.
        QCOMPARE(service->requests(uploadPath).size(), 1);
    }

    // An action log that is not UTF-8 stops the upload before anything is sent.
    void unreadableLogIsNotSent()
    {
        const QString path = home->filePath("prog.py");
        const QString log = home->filePath("log.json");
        // In UTF-8 the byte e9 opens a three-byte sequence, but a quotation mark follows it, so
        // decoding must fail. A log that does not exist is treated differently: the upload goes
        // ahead without the logs part.
        QVERIFY(cloudtest::writeBytes(log, "[\n{\"caf\xe9\"}\n]"));
        editor->setText("x");
        editor->filename = path;
        auto w = window(true, log);
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        QVERIFY(!w->uploadCloud());
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.icon(), QMessageBox::Critical);
        QVERIFY(boxes.text().contains("UTF-8"));
        // Without a path the whole request log is returned, so no other call to the service was
        // made either.
        QVERIFY(service->requests().isEmpty());
        QCOMPARE(w->returnValue, 0);
    }
};

// The windows and message boxes are widgets, so this test needs the main function that creates a
// full GUI application.
QTEST_MAIN(TestUpload)
#include "tst_upload.moc"
