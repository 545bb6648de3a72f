// The cloud commands of the real main window and its user panel against the
// stand-in web service: the panel's checks, the result code and what the
// main window does with it (tab title, recent files, removing a refused new
// file), the teacher send with its look-up, the download that opens a tab,
// one file with a blank and Turkish letters going up, down and away, the
// user-folder opener through stand-in desktop helpers, the commands after the
// last tab was closed, and the service's texts shown as text, never as markup.
#include "Components/LoginProcesses/fileswindow.h"
#include "Components/LoginProcesses/fileuploadwindow.h"
#include "Components/LoginProcesses/login.h"
#include "Components/LoginProcesses/loginwindow.h"
#include "cloudhome.h"
#include "configuration.h"
#include "kivra.h"
#include "modalanswerer.h"
#include "resources.h"
#include "standinservice.h"
#include "tabwidget.h"
#include "tempprogramdir.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextDocument>
#include <QtTest>
#include <memory>
#include <nlohmann/json.hpp>

namespace {

using cloudtest::readBytes;
using cloudtest::writeBytes;

using cloudtest::schoolSeed;

// Gives a handler for the upload window. The name is captured by copy because the handler runs
// later, when the command has opened the window. It is typed without an ending; the tests expect
// ".py" to be added to it.
std::function<void(QWidget *)> typeName(const QString &name)
{
    return [name](QWidget *w) {
        auto *win = qobject_cast<fileUploadWindow *>(w);
        QVERIFY(win);
        win->inputName->setText(name);
        win->button->click();
    };
}

const char *const uploadPath = "/api/v1/user/file/upload";
const char *const assignmentPath = "/api/v1/user/student/assignments";

// The service's records hold form fields as JSON text. Text that is not a JSON array gives an
// empty array, so a size check on the result fails first.
QJsonArray jsonArray(const QVariant &text) { return QJsonDocument::fromJson(text.toByteArray()).array(); }

// What a message box showed of its text: the text as the learner reads it
// (markup rendered the way the box renders it), whether it was read as
// markup, and the height the box's text needs.
struct Shown {
    QString read;
    bool rich = false;
    // Stays 0 when no label was found, which would pass an upper limit, so `read` has to be
    // checked as well.
    int height = 0;
};

// Looks at the message box it is given, then closes it with "Tamam".
std::function<void(QWidget *)> lookAt(Shown *shown)
{
    // Keeps the bare pointer, so the Shown object must outlive the command that opens the box.
    return [shown](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        // Qt's own object name for the text label inside a QMessageBox; through it the label's
        // format and size can be read, not just the string.
        auto *label = box ? box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")) : nullptr;
        if (label) {
            const Qt::TextFormat f = label->textFormat();
            // A label left on AutoText decides by Qt::mightBeRichText, so the same test tells how
            // it was really drawn.
            shown->rich = f == Qt::RichText || (f == Qt::AutoText && Qt::mightBeRichText(label->text()));
            if (shown->rich) {
                // Turning the markup into plain text drops its tags. Text that was escaped
                // properly comes back with its tags readable, and text that was taken as markup
                // loses them.
                QTextDocument doc;
                doc.setHtml(label->text());
                shown->read = doc.toPlainText();
            } else {
                shown->read = label->text();
            }
            shown->height = label->sizeHint().height();
        }
        // An unexpected window is closed too, since the command would otherwise wait on it; `read`
        // then stays empty and the test fails on that.
        if (box)
            box->button(QMessageBox::Ok)->click();
        else
            w->close();
    };
}

} // namespace

// Windows here block the command that opens them, so each test queues its answers on a
// ModalAnswerer first, in the order the windows will appear, and then calls the command. Box
// numbers such as text(1) count those windows from 0, upload and file list windows included.
class TestCloudCommands : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<cloudtest::TestHome> home;
    // Lives from initTestCase() to cleanupTestCase(), unlike the window, home and program folder,
    // which are made anew for each test.
    std::unique_ptr<StandInService> service;
    std::unique_ptr<kivra::MainWindow> w;
    // File names are appended to this directly, so it has to end with a slash.
    QString box;
    QString workDir;

    // Parsing is told not to throw: broken JSON gives a value that is no object, and the result is
    // an empty list. An entry whose "filepath" is not a string would still throw.
    QStringList recentPaths() const
    {
        QStringList out;
        const QByteArray b = readBytes(dir->file("Data/recents.json"));
        const auto doc = nlohmann::ordered_json::parse(b.constData(), b.constData() + b.size(), nullptr, false);
        if (doc.is_object() && doc.contains("files"))
            for (const auto &r : doc["files"])
                out << QString::fromStdString(r["filepath"].get<std::string>());
        return out;
    }
    // Signs in without the login window and without any request, so tests can still expect an
    // empty request list afterwards. The token has to be one the service knows, unless the test
    // wants it refused.
    void signIn(const QString &token = QStringLiteral("t-ali"))
    {
        auto login = std::make_unique<Login>(w.get());
        // Set before the move, because `login` is empty once the login window owns the object.
        login->token = token;
        w->loginWindow->SW = std::move(login);
        w->loginWindow->loginOk = true;
    }
    // A new tab holding `text`, without a file.
    kivra::CodeEditor *newEditor(const QString &text)
    {
        // This makes the new tab's editor the current `textPad`, so the text must be set after it.
        w->new_();
        w->textPad->setText(text);
        return w->textPad;
    }
    QString tabTitle() const { return w->notebook->tabText(w->notebook->currentIndex()); }
    // Names come in the order of their row ids, for one learner.
    QStringList cloudNames(const QString &email = QStringLiteral("ali@okul.test")) const
    {
        QStringList out;
        for (const QVariantMap &r : service->rows("SELECT files.name FROM files JOIN users ON users.id = files.user_id "
                                                  "WHERE users.email = ? ORDER BY files.id",
                                                  {email}))
            out << r.value("name").toString();
        return out;
    }
    QByteArray cloudFile(const QString &name) const
    {
        // Searches by name alone, over all learners. "<yok>" marks a missing row, which keeps it
        // apart from a file stored with no content.
        const auto r = service->rows("SELECT content FROM files WHERE name = ?", {name});
        return r.isEmpty() ? QByteArray("<yok>") : r[0].value("content").toByteArray();
    }
    // Stand-ins for the desktop helpers, first on PATH.
    QString standIns(const QByteArray &userDir)
    {
        const QString bin = home->filePath("bin");
        auto script = [&](const QString &name, const QByteArray &body) {
            QVERIFY(writeBytes(bin + "/" + name, "#!/bin/sh\n" + body));
            // Without the execute right the script could not be started through PATH.
            QFile::setPermissions(bin + "/" + name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        };
        QDir().mkpath(bin);
        // A null array leaves the helper out altogether, while an empty but non-null one would
        // still write a script that prints nothing.
        if (!userDir.isNull())
            script("xdg-user-dir", userDir);
        // Appends one line per argument, so the file shows both how often the opener was started
        // and whether a path with blanks arrived in one piece.
        script("xdg-open", "for a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"$HOME/xdg-open.args\"\n");
        qputenv("PATH", bin.toLocal8Bit() + ":/usr/bin:/bin");
        // The file exists only after xdg-open has run, so its absence proves that nothing was
        // opened.
        return home->filePath("xdg-open.args");
    }

private slots:
    // One stand-in for the whole program, back to its seed before each test.
    void initTestCase()
    {
        kivraInitResources();
        workDir = QDir::currentPath();
        service = std::make_unique<StandInService>(schoolSeed);
        QVERIFY2(service->start(), qPrintable(service->errorText()));
    }
    void cleanupTestCase() { service.reset(); }
    void init()
    {
        QVERIFY2(service->reset(), qPrintable(service->errorText()));
        // standIns() changes PATH for the whole process, so it is put back before a test as well
        // as after it.
        qputenv("PATH", "/usr/bin:/bin");
        home = std::make_unique<cloudtest::TestHome>();
        box = home->box;
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles", "Data"});
        Configuration().updateConfig(QStringLiteral("PreferenceRecent"), QStringLiteral("prefrecent"),
                                     QStringLiteral("second"));
        // Starts the recent list empty before the window is built, so a path that recentPaths()
        // finds was added during the test.
        dir->writeFile("Data/recents.json", "{\"files\": []}");
        w = std::make_unique<kivra::MainWindow>();
    }
    void cleanup()
    {
        // The window goes before the folders it was built on. The working directory is put back
        // before the home folder is dropped, so the process does not stay inside a removed
        // directory.
        w.reset();
        dir.reset();
        QDir::setCurrent(workDir);
        home.reset();
        qputenv("PATH", "/usr/bin:/bin");
    }

    // ------------------------------------------------------------- checks

    // The first failing check speaks, nothing is sent, the code is 0.
    void checks_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("text"); // null: no editor
        QTest::addColumn<bool>("teacher");
        QTest::addColumn<QString>("message");
        // Neither signed in nor a file open: the sign-in message is expected, which fixes the
        // order of the checks.
        QTest::newRow("signed out, no editor") << false << QString() << false
                                               << "Dosyanızı yükleyebilmeniz için sisteme giriş yapmış olmanız "
                                                  "gerekmektedir.";
        QTest::newRow("signed out, teacher") << false << "x" << true
                                             << "Dosyanızı yükleyebilmeniz için sisteme giriş yapmış olmanız "
                                                "gerekmektedir.";
        QTest::newRow("no editor") << true << QString() << false
                                   << "Dosya yükleyebilmeniz için bir dosya açmış olmalısınız";
        QTest::newRow("no editor, teacher") << true << QString() << true
                                            << "Öğretmene gönderecek dosyayı açmış olmalısınız.";
        // An empty string here is not null, so checks() opens an editor with no text. The two
        // commands' messages differ in the final full stop, and the comparison is exact.
        QTest::newRow("empty") << true << "" << false << "Boş dosya yollayamazsınız";
        QTest::newRow("empty, teacher") << true << "" << true << "Boş dosya yollayamazsınız.";
    }
    void checks()
    {
        QFETCH(bool, signedIn);
        QFETCH(QString, text);
        QFETCH(bool, teacher);
        QFETCH(QString, message);
        if (signedIn)
            signIn();
        if (!text.isNull())
            newEditor(text);
        // Set to something other than the expected 0, so the test fails if the command leaves an
        // old code standing.
        w->loginWindow->returnValue = 2;
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        if (teacher)
            w->sendTeacher();
        else
            w->sendCloud();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.text(), message);
        QCOMPARE(boxes.icon(), QMessageBox::Critical);
        QCOMPARE(w->loginWindow->returnValue, 0);
        QVERIFY(service->requests().isEmpty());
    }

    // ------------------------------------------------------------- upload

    // An unnamed text accepted: its new file becomes the tab's title and a
    // recent file. Blanks and line breaks alone are not empty. The action
    // log goes beside it under its base name.
    void uploadNewAccepted()
    {
        signIn();
        // Only blanks and line breaks, yet it must count as content and arrive unchanged.
        newEditor("  \n\n");
        QVERIFY(writeBytes(w->log, "[\n{\"action\": \"Eylem: Yeni\"}\n]"));
        ModalAnswerer boxes;
        // Two windows are expected: the upload window, which gets the name, then the success
        // message.
        boxes.act(typeName("ödev notu")).answer("Tamam");
        w->sendCloud();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        const QString path = box + "ödev notu.py";
        // Code 1 stands for a new file that was made and kept, and the title and recent list
        // checked below follow from it.
        QCOMPARE(w->loginWindow->returnValue, 1);
        QCOMPARE(w->textPad->filename, path);
        QCOMPARE(tabTitle(), QStringLiteral("ödev notu.py"));
        QVERIFY(recentPaths().contains(path));
        QCOMPARE(cloudNames(), QStringList{"ödev notu.py"});
        QCOMPARE(cloudFile("ödev notu.py"), QByteArray("  \n\n"));
        // The log has a table of its own, so it does not show up among the learner's files in
        // cloudNames().
        const auto logs = service->rows("SELECT name, content FROM upload_logs");
        QCOMPARE(logs.size(), 1);
        QCOMPARE(logs[0].value("name").toString(), QFileInfo(w->log).fileName());
        QCOMPARE(logs[0].value("content").toByteArray(), readBytes(w->log));
        const auto sent = service->requests(uploadPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].value("authorization").toString(), QStringLiteral("Bearer t-ali"));
    }

    // Refused: the new file goes again and the editor has no name; the tab
    // keeps its title. A command that then stops at a check deletes nothing.
    void uploadNewRefused()
    {
        // The refusal is in the body's "ok" while the HTTP status is 200, so the program has to
        // read the reply and not just the status.
        QVERIFY(service->failNextReply(200, R"({"ok": false, "description": "Kota dolu."})", uploadPath));
        signIn();
        newEditor("print(1)\n");
        const QString before = tabTitle();
        ModalAnswerer boxes;
        // After the refusal the upload window is still open; Escape leaves it and lets sendCloud()
        // return.
        boxes.act(typeName("a")).answer("Tamam").escape();
        w->sendCloud();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(boxes.text(1), QStringLiteral("Kota dolu."));
        // Code 2 tells the main window that the new file was refused, and it then removes the file
        // and clears the editor's name.
        QCOMPARE(w->loginWindow->returnValue, 2);
        QVERIFY(!QFileInfo::exists(box + "a.py"));
        QVERIFY(w->textPad->filename.isEmpty());
        QCOMPARE(tabTitle(), before);
        QVERIFY(!recentPaths().contains(box + "a.py"));

        // a file of the same name made meanwhile stays: this command made none
        QVERIFY(writeBytes(box + "a.py", "başka"));
        // The second command now stops at the sign-in check. The first one left code 2, and if
        // that were still in force the main window would delete the a.py written just above.
        w->loginWindow->loginOk = false;
        boxes.answer("Tamam");
        w->sendCloud();
        QCOMPARE(w->loginWindow->returnValue, 0);
        QCOMPARE(readBytes(box + "a.py"), QByteArray("ba\xc5\x9f" "ka"));
    }

    // A file the editor already had: uploaded directly, whatever the answer
    // never deleted, renamed or retitled.
    void uploadExisting_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("accepted") << false;
        QTest::newRow("refused") << true;
    }
    void uploadExisting()
    {
        QFETCH(bool, refused);
        if (refused)
            QVERIFY(service->failNextReply(200, R"({"ok": false, "description": "Hayır."})", uploadPath));
        signIn();
        const QString path = home->filePath("prog.py");
        QVERIFY(writeBytes(path, "old\n"));
        QVERIFY(w->openFile(path).value_or(false));
        // Changes the editor but not the file. The send has to save it first, which the comparison
        // with the file's bytes below confirms.
        w->textPad->setText("new\r\n");
        const QString title = tabTitle();
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        w->sendCloud();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(boxes.count(), 1); // no upload window
        QCOMPARE(boxes.text(), refused ? QStringLiteral("Hayır.")
                                       : QStringLiteral("<b>Başarılı!<br></b>prog.py adlı dosya Buluta yüklendi"));
        // Code 0 in both rows, accepted or refused, because no new file was made and so there is
        // nothing to name or remove.
        QCOMPARE(w->loginWindow->returnValue, 0);
        QCOMPARE(readBytes(path), QByteArray("new\r\n"));
        QCOMPARE(w->textPad->filename, path);
        QCOMPARE(tabTitle(), title);
        QCOMPARE(cloudNames(), refused ? QStringList() : QStringList{"prog.py"});
        // The copy on disk keeps its CRLF while the cloud gets LF: "new\r\n" is stored as "new\n".
        if (!refused)
            QCOMPARE(cloudFile("prog.py"), QByteArray("new\n"));
    }

    // ------------------------------------------------------------ teacher

    // One CRLF file to the teacher: the look-up goes with no body, the
    // assignment carries the file's bytes under its full path.
    void teacherSendOfFile()
    {
        signIn();
        const QString path = home->filePath("ödevim.py");
        QVERIFY(writeBytes(path, "x\n"));
        QVERIFY(w->openFile(path).value_or(false));
        w->textPad->setText("print(1)\r\nprint(2)\r\n");
        ModalAnswerer boxes;
        // The teacher send asks first, so "Evet" comes before the closing message.
        boxes.answer("Evet").answer("Tamam");
        w->sendTeacher();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(boxes.text(1), QStringLiteral("<b>Başarılı!<br></b>ödevim.py adlı dosya öğretmene gönderildi."));
        QCOMPARE(w->loginWindow->returnValue, 0);
        const auto lookups = service->requests("/api/v1/user/institution/student/info");
        QCOMPARE(lookups.size(), 1);
        QCOMPARE(lookups[0].value("body_length").toInt(), 0);
        QCOMPARE(lookups[0].value("authorization").toString(), QStringLiteral("Bearer t-ali"));
        const auto sent = service->requests(assignmentPath);
        QCOMPARE(sent.size(), 1);
        const QJsonArray fields = jsonArray(sent[0].value("fields"));
        // Two name and value pairs. For the first only the name is compared, as its value depends
        // on the machine; the second carries the teacher's number given by the look-up.
        QCOMPARE(fields.size(), 2);
        QCOMPARE(fields[0].toArray()[0].toString(), QStringLiteral("mac_address"));
        QCOMPARE(fields[1].toArray(), (QJsonArray{"teacher_id", "7"}));
        const auto rows = service->rows("SELECT file_name, content, teacher_id FROM assignments");
        QCOMPARE(rows.size(), 1);
        // The whole path is stored here, whereas a cloud upload is stored under the base name.
        QCOMPARE(rows[0].value("file_name").toString(), path);
        // Line ends arrive as CRLF, unlike in a cloud upload, which turns them into LF.
        QCOMPARE(rows[0].value("content").toByteArray(), QByteArray("print(1)\r\nprint(2)\r\n"));
        QCOMPARE(rows[0].value("teacher_id").toInt(), 7);
    }

    // The look-up's refusal for a learner without a school is the portal
    // warning, window open; a school without a chosen teacher closes it.
    void teacherLookupAnswers_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("portal");
        QTest::newRow("no school") << "t-ece" << true;
        QTest::newRow("no teacher") << "t-can" << false;
    }
    void teacherLookupAnswers()
    {
        QFETCH(QString, token);
        QFETCH(bool, portal);
        signIn(token);
        newEditor("x\n");
        ModalAnswerer boxes;
        boxes.act(typeName("odev")).answer("Evet").answer("Tamam");
        if (portal)
            boxes.escape();
        w->sendTeacher();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        // The upload window, the question and the answer make three. After the portal warning the
        // upload window is still open and is met again as the fourth.
        QCOMPARE(boxes.count(), portal ? 4 : 3);
        if (portal) {
            const QString link = service->url() + "/portal";
            QCOMPARE(boxes.text(2), "Öğretmene gönderebilmek için <a href='" + link + "'>" + link
                                        + "</a> adresinden öğrenci olarak giriş yaparak okuduğunuz okulu ve "
                                          "öğretmeninizi seçmelisiniz.");
            QCOMPARE(boxes.icon(2), QMessageBox::Warning);
            QCOMPARE(boxes.box(3).className, QStringLiteral("fileUploadWindow")); // still open
        } else {
            QCOMPARE(boxes.text(2), QStringLiteral("Lütfen portal üzerinden okul ve öğretmen adı seçiniz."));
            QCOMPARE(boxes.icon(2), QMessageBox::Critical);
        }
        // A look-up without a teacher ends the send before any assignment goes out. The code is
        // still 1, not 2, so the main window keeps the new file.
        QVERIFY(service->requests(assignmentPath).isEmpty());
        // the saved file stays and names the tab
        QCOMPARE(w->loginWindow->returnValue, 1);
        QCOMPARE(tabTitle(), QStringLiteral("odev.py"));
    }

    // Declined after the save: code 1, the new file names the tab.
    void teacherDeclinedKeepsNewFile()
    {
        signIn();
        newEditor("x = 1\n");
        ModalAnswerer boxes;
        boxes.act(typeName("odev")).answer("Hayır").escape();
        w->sendTeacher();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(w->loginWindow->returnValue, 1);
        QCOMPARE(tabTitle(), QStringLiteral("odev.py"));
        QVERIFY(recentPaths().contains(box + "odev.py"));
        // Not even the look-up was sent, so the question has to come before the first request.
        QVERIFY(service->requests().isEmpty());
    }

    // The look-up succeeds and only the assignment is refused. A new file is then taken back just
    // as after a refused upload: code 2, file removed, editor without a name.
    void teacherNewRefusedRemovesFile()
    {
        QVERIFY(service->failNextReply(200, R"({"ok": false, "description": "Süre doldu."})", assignmentPath));
        signIn();
        newEditor("x = 1\n");
        ModalAnswerer boxes;
        boxes.act(typeName("odev")).answer("Evet").answer("Tamam").escape();
        w->sendTeacher();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(boxes.text(2), QStringLiteral("Süre doldu."));
        QCOMPARE(w->loginWindow->returnValue, 2);
        QVERIFY(!QFileInfo::exists(box + "odev.py"));
        QVERIFY(w->textPad->filename.isEmpty());
    }

    // ----------------------------------------------------------- download

    void downloadSignedOut()
    {
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        w->installCloud();
        QCOMPARE(boxes.text(), QStringLiteral("Dosyalarınızı Görebilmeniz için sisteme giriş yapmış olmanız "
                                              "gerekmektedir."));
        QCOMPARE(boxes.icon(), QMessageBox::Critical);
        QVERIFY(service->requests().isEmpty());
    }

    // An empty message means that the wording is left open; listAnswers() then asks only for some
    // text. The last three rows are replies of the wrong shape: no "files", an entry that is a
    // number, and no JSON at all.
    void listAnswers_data()
    {
        QTest::addColumn<QByteArray>("reply"); // empty: the service's own refusal of a revoked token
        QTest::addColumn<QString>("message");
        QTest::newRow("refused token") << QByteArray() << "";
        QTest::newRow("refused") << QByteArray(R"({"ok": false, "description": "Oturum <b>kapalı</b>."})")
                                 << "Oturum <b>kapalı</b>.";
        QTest::newRow("no files") << QByteArray(R"({"ok": true, "result": {}})") << "";
        QTest::newRow("not texts") << QByteArray(R"({"ok": true, "result": {"files": [1]}})") << "";
        QTest::newRow("not json") << QByteArray("<html/>") << "";
    }
    void listAnswers()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        // Revoking the token makes the service refuse by itself; the other rows replace its next
        // reply to the list request.
        if (reply.isEmpty())
            QVERIFY(service->revokeToken("t-ali"));
        else
            QVERIFY(service->failNextReply(200, reply, "/api/v1/user/file/uploadedFiles"));
        signIn();
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        w->installCloud();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(boxes.count(), 1); // no file list
        QCOMPARE(boxes.icon(), QMessageBox::Critical);
        QVERIFY(!boxes.text().isEmpty());
        if (!message.isEmpty())
            QCOMPARE(boxes.text(), message);
        const auto sent = service->requests("/api/v1/user/file/uploadedFiles");
        // Exactly one request, so a failed list is not asked for again.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].value("authorization").toString(), QStringLiteral("Bearer t-ali"));
        // The value after the prefix depends on the machine, so only the start of the body is
        // compared.
        QVERIFY(sent[0].value("raw_body").toString().startsWith("mac_address=0x"));
    }

    // An empty list opens empty; leaving it opens nothing.
    void emptyListThenLeave()
    {
        signIn();
        const int tabs = w->notebook->count();
        ModalAnswerer boxes;
        boxes.act([](QWidget *win) {
            auto *files = qobject_cast<FilesWindow *>(win);
            QVERIFY(files);
            QCOMPARE(files->list->count(), 0);
            // Leaving the list window is what lets installCloud() return.
            files->buttonClose->click();
        });
        w->installCloud();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(w->notebook->count(), tabs);
    }

    // One file with a blank and Turkish letters: up from an unnamed tab,
    // listed, downloaded over its own copy after the question, opened in a
    // tab of its own, then deleted from the cloud.
    void upListDownloadOpenDelete()
    {
        signIn();
        // Written with CRLF on purpose: the local copy keeps it and the cloud copy does not, so
        // the bytes later tell which of the two is on disk.
        newEditor("print('çiçek')\r\n");
        ModalAnswerer boxes;
        boxes.act(typeName("şiir defteri")).answer("Tamam");
        w->sendCloud();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(cloudNames(), QStringList{"şiir defteri.py"});
        // The literal is split before "ek" because a hex escape takes in all hex digits that
        // follow, and "e" is one.
        QCOMPARE(cloudFile("şiir defteri.py"), QByteArray("print('\xc3\xa7i\xc3\xa7" "ek')\n"));
        const QString local = box + "şiir defteri.py";
        const int tabs = w->notebook->count();

        // The same answerer serves three commands in a row; its queue has to be used up by one
        // before the next is filled.
        boxes.act([](QWidget *win) {
                 auto *files = qobject_cast<FilesWindow *>(win);
                 QCOMPARE(files->list->item(0)->text(), QStringLiteral("şiir defteri.py"));
                 files->buttonOpen->click();
             })
            .answer("Evet")
            .answer("Tamam");
        w->installCloud();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        // The name is encoded as in a form: "ş" becomes %C5%9F and the blank becomes a plus sign.
        // Being the last request, it also shows that nothing is sent after the download.
        QCOMPARE(service->requests().last().value("path").toString(),
                 QStringLiteral("/api/v1/user/file/download/%C5%9Fiir+defteri.py"));
        // the cloud's LF copy replaced the CRLF one and is open in a new tab
        QCOMPARE(readBytes(local), QByteArray("print('\xc3\xa7i\xc3\xa7" "ek')\n"));
        QCOMPARE(w->notebook->count(), tabs + 1);
        QCOMPARE(w->textPad->filename, local);
        QCOMPARE(tabTitle(), QStringLiteral("şiir defteri.py"));

        // No answer closes the list window here, so it has to go by itself once the file is
        // deleted.
        boxes.act([](QWidget *win) { qobject_cast<FilesWindow *>(win)->buttonDel->click(); })
            .answer("Evet")
            .answer("Tamam");
        w->installCloud();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(boxes.text(), QStringLiteral("<b>Başarılı!<br></b>Dosya buluttan silindi."));
        QVERIFY(cloudNames().isEmpty());
        // Deleting from the cloud leaves the tab with the downloaded copy open.
        QCOMPARE(w->notebook->count(), tabs + 1);
    }

    // A download refused by the service (the file went meanwhile) writes
    // nothing over the learner's copy and asks nothing.
    void downloadOfGoneFile()
    {
        QVERIFY(service->seed(R"({"learners": [{"email": "ali@okul.test", "password": "gizli",
            "fullname": "Ali Veli", "institution": 1, "teacher": 7, "token": "t-ali",
            "files": [{"name": "eski.py", "content": "bulut"}]}]})"));
        // Same name but other content than the cloud file, so an overwritten copy would show.
        QVERIFY(writeBytes(box + "eski.py", "yerel"));
        signIn();
        ModalAnswerer boxes;
        boxes.act([this](QWidget *win) {
                 auto *files = qobject_cast<FilesWindow *>(win);
                 // Armed only once the list window is up. No path is given, so set any earlier it
                 // would have been used up by the request for the list.
                 QVERIFY(service->failNextReply(404, R"({"ok": false, "description": "Dosya bulunamadı."})"));
                 files->buttonOpen->click();
             })
            .answer("Tamam")
            .act([](QWidget *win) { qobject_cast<FilesWindow *>(win)->buttonClose->click(); });
        const int tabs = w->notebook->count();
        w->installCloud();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        // The refusal directly follows the list window, so the question about the existing copy
        // was never asked. The list is still open afterwards and is closed by hand.
        QCOMPARE(boxes.text(1), QStringLiteral("Dosya bulunamadı."));
        QCOMPARE(boxes.icon(1), QMessageBox::Critical);
        QCOMPARE(readBytes(box + "eski.py"), QByteArray("yerel"));
        QCOMPARE(w->notebook->count(), tabs);
    }

    // A cloud file in deep folders, whose name is the local copy's: the
    // question over the copy shortens the cloud name and keeps its own end,
    // "Devam etmek istiyormusunuz?", with both buttons on the screen.
    void downloadQuestionKeepsItsEndWithALongName()
    {
        // Ninety times 13 characters plus 7 gives a name of 1177 characters, far too long to show
        // in full.
        const QString name = QStringLiteral("ders_klasörü/").repeated(90) + QStringLiteral("odev.py");
        nlohmann::ordered_json seed = nlohmann::ordered_json::parse(R"({"learners": [{"email": "ali@okul.test",
            "password": "gizli", "fullname": "Ali Veli", "institution": 1, "teacher": 7, "token": "t-ali",
            "files": [{"content": "bulut"}]}]})");
        // Put in through the JSON object, which takes care of any escaping the name needs.
        seed["learners"][0]["files"][0]["name"] = name.toStdString();
        QVERIFY(service->seed(QByteArray::fromStdString(seed.dump())));
        QVERIFY(writeBytes(box + "odev.py", "yerel"));
        signIn();
        QString read;
        QRect shown, yes, no;
        ModalAnswerer boxes(20000);
        boxes.act([](QWidget *win) { qobject_cast<FilesWindow *>(win)->buttonOpen->click(); })
            .act([&](QWidget *b) {
                auto *m = qobject_cast<QMessageBox *>(b);
                read = m->text().remove(QChar(0x200B)); // places to break the long run
                // Measured while the box is on the screen, as the click below closes it.
                shown = m->frameGeometry();
                QAbstractButton *ok = m->button(QMessageBox::Ok), *cancel = m->button(QMessageBox::Cancel);
                // A button's position is relative to its parent, so it is mapped to screen
                // coordinates before being compared with the screen's area.
                yes = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
                no = QRect(cancel->mapToGlobal(QPoint(0, 0)), cancel->size());
                cancel->click();
            })
            .answer("Tamam")
            .act([](QWidget *win) { qobject_cast<FilesWindow *>(win)->buttonClose->click(); });
        w->installCloud();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QVERIFY2(read.endsWith(QStringLiteral(" adlı bir dosya zaten var. Buluttan indirebilmeniz için KivraKutunuzdaki "
                                              "dosyayı silmeniz veya farklı adlandırmanız gerekir.  Devam ederseniz "
                                              "KivraKutunuzdaki dosya silinecek ve buluttan indirilen dosya "
                                              "KivraKutunuza kaydedilecektir. Devam etmek istiyormusunuz?")),
                 qPrintable(read.right(200)));
        QVERIFY(read.startsWith(QStringLiteral("Kivrakutunuzda ders_klasörü/")));
        // The ellipsis proves the name was cut; the checks around it show that its first folder
        // and its file name are both kept.
        QVERIFY(read.contains(QStringLiteral("…")));
        QVERIFY(read.contains(QStringLiteral("/odev.py adlı")));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(area.contains(shown));
        QVERIFY(area.contains(yes) && area.contains(no));
        // Window 0 is the list, 1 the question and 2 this notice. Cancelling leaves the local copy
        // as it was.
        QCOMPARE(boxes.text(2), QStringLiteral("İndirme iptal edildi."));
        QCOMPARE(readBytes(box + "odev.py"), QByteArray("yerel"));
    }

    // ------------------------------------------------------ no tab open

    // The learner changes a file (or an unnamed text), closes its tab and
    // throws the change away with "Hayır", then sends: nothing is written,
    // nothing goes to the service, and the panel says a file must be open.
    void sendAfterTheLastTabClosed_data()
    {
        QTest::addColumn<bool>("named");
        QTest::addColumn<bool>("teacher");
        QTest::addColumn<QString>("message");
        const QString upload = QStringLiteral("Dosya yükleyebilmeniz için bir dosya açmış olmalısınız");
        const QString teacher = QStringLiteral("Öğretmene gönderecek dosyayı açmış olmalısınız.");
        QTest::newRow("saved file, Buluta Gönder") << true << false << upload;
        QTest::newRow("saved file, Öğretmene Gönder") << true << true << teacher;
        QTest::newRow("unnamed, Buluta Gönder") << false << false << upload;
        QTest::newRow("unnamed, Öğretmene Gönder") << false << true << teacher;
    }
    void sendAfterTheLastTabClosed()
    {
        QFETCH(bool, named);
        QFETCH(bool, teacher);
        QFETCH(QString, message);
        signIn();
        const QString path = home->filePath("kayitli.py");
        if (named) {
            QVERIFY(writeBytes(path, "print('kayıtlı')\n"));
            QVERIFY(w->openFile(path).value_or(false));
        } else {
            w->new_();
        }
        // Kept because the tab is about to close; the editor's name is checked through this
        // pointer later, so the object has to outlive its tab.
        kivra::CodeEditor *editor = w->textPad;
        // Typed as key presses, so that it counts as the learner's change and puts the star in the
        // title. Without a change, closing would have nothing to ask and "Hayır" would not fit the
        // next box.
        QTest::keyClicks(editor, "silinecek = 1");
        QVERIFY(tabTitle().contains(QLatin1Char('*')));
        const QStringList recent = recentPaths();
        // Hidden entries are listed too, so that a leftover temporary file would also be noticed.
        const QStringList inBox = QDir(box).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        ModalAnswerer boxes;
        boxes.answer("Hayır").answer("Tamam");
        w->close(); // the ribbon's "Kapat"
        QCOMPARE(w->notebook->count(), 0);
        if (teacher)
            w->sendTeacher();
        else
            w->sendCloud();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        // One box for closing the tab and one for the refused send, and no upload window between
        // them.
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.text(1), message);
        QCOMPARE(boxes.icon(1), QMessageBox::Critical);
        QCOMPARE(w->loginWindow->returnValue, 0);
        // The typed text was thrown away, so the file must still hold its first content.
        if (named)
            QCOMPARE(readBytes(path), QByteArray("print('kay\xc4\xb1tl\xc4\xb1')\n"));
        QCOMPARE(editor->filename, named ? path : QString());
        QCOMPARE(QDir(box).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), inBox);
        QCOMPARE(recentPaths(), recent);
        QVERIFY(service->requests().isEmpty());
        QVERIFY(cloudNames().isEmpty());
        QVERIFY(service->rows("SELECT id FROM assignments").isEmpty());
    }

    // ----------------------------------------------- the service's texts

    // A refusal or a message of the service holding a heading, a link and a
    // local picture is shown as the text it is: the markup reads literally,
    // no link is made and the picture is never loaded.
    void serviceTextsAreNotMarkup_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("refusal");
        QTest::newRow("file list") << "list" << "/api/v1/user/file/uploadedFiles" << true;
        QTest::newRow("download") << "download" << "/api/v1/user/file/download/eski.py" << true;
        QTest::newRow("removal refused") << "remove" << "/api/v1/user/file/remove/eski.py" << true;
        QTest::newRow("removal done") << "remove" << "/api/v1/user/file/remove/eski.py" << false;
        QTest::newRow("upload") << "upload" << uploadPath << true;
        QTest::newRow("school look-up") << "teacher" << "/api/v1/user/institution/student/info" << true;
        QTest::newRow("assignment") << "teacher" << assignmentPath << true;
    }
    void serviceTextsAreNotMarkup()
    {
        QFETCH(QString, where);
        QFETCH(QString, path);
        QFETCH(bool, refusal);
        // a tall local picture: a box that loaded it would be that tall
        const QString picture = home->filePath("uzun.png");
        // 900 pixels high against the limit of 300 checked below, so a box that loaded the picture
        // could not pass.
        QImage tall(8, 900, QImage::Format_RGB32);
        tall.fill(Qt::red);
        QVERIFY(tall.save(picture));
        const QString hostile = "<h1 style='color:red'>Hesabınız kapatıldı</h1><a href='https://kotu.example/'>"
                                "Şifrenizi buradan yenileyin</a><img src='file://" + picture + "'>";
        // A refusal carries its text in "description", a success in "result.message"; the same
        // markup goes into whichever one the row tests.
        nlohmann::ordered_json reply = {{"ok", !refusal}};
        if (refusal)
            reply["description"] = hostile.toStdString();
        else
            reply["result"] = {{"message", hostile.toStdString()}};
        QVERIFY(service->seed(R"({"learners": [{"email": "ali@okul.test", "password": "gizli",
            "fullname": "Ali Veli", "institution": 1, "teacher": 7, "token": "t-ali",
            "files": [{"name": "eski.py", "content": "bulut"}]}]})"));
        // Bound to one path, so requests that come earlier in the same command, such as the file
        // list or the school look-up, still get their normal answers.
        QVERIFY(service->failNextReply(200, QByteArray::fromStdString(reply.dump()), path));
        signIn();

        Shown shown;
        ModalAnswerer boxes;
        if (where == "list") {
            boxes.act(lookAt(&shown));
            w->installCloud();
        } else if (where == "download" || where == "remove") {
            const bool remove = where == "remove";
            boxes.act([remove](QWidget *win) {
                auto *files = qobject_cast<FilesWindow *>(win);
                QVERIFY(files);
                (remove ? files->buttonDel : files->buttonOpen)->click();
                // The list window may have closed by itself after a removal; if it is still open,
                // it must be closed here or installCloud() would not return.
                if (files->isVisible())
                    files->buttonClose->click();
            });
            if (remove)
                boxes.answer("Evet");
            boxes.act(lookAt(&shown));
            w->installCloud();
        } else {
            // An editor with a file skips the upload window, so the next thing to appear is the
            // question or the service's text.
            const QString file = home->filePath("odev.py");
            QVERIFY(writeBytes(file, "print(1)\n"));
            QVERIFY(w->openFile(file).value_or(false));
            if (where == "teacher")
                boxes.answer("Evet");
            boxes.act(lookAt(&shown));
            if (where == "teacher")
                w->sendTeacher();
            else
                w->sendCloud();
        }
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        // The text must contain the tags letter for letter; had they been taken as markup, they
        // would be gone from it.
        QVERIFY2(shown.read.contains(hostile), qPrintable(shown.read));
        QVERIFY2(shown.height < 300, qPrintable(QString::number(shown.height)));
        // A success message starts with the program's own bold heading, so that box may be rich
        // text as long as the service's part was escaped. Only refusals must be plain.
        if (refusal)
            QVERIFY(!shown.rich);
        else
            QVERIFY(shown.read.startsWith(QStringLiteral("Başarılı!"))); // the program's own heading stays
    }

    // ------------------------------------------------------------ kivraBox

    void kivraBoxOpensFolder_data()
    {
        // The folder must open in the same way whatever the "system" setting holds, an empty value
        // included.
        QTest::addColumn<QString>("system");
        QTest::newRow("xterm") << "xterm";
        QTest::newRow("mac") << "mac";
        QTest::newRow("empty") << "";
    }
    void kivraBoxOpensFolder()
    {
        QFETCH(QString, system);
        Configuration().updateConfig("System", "system", system);
        const QString docs = home->filePath("Belgelerim/alt");
        // The answer is padded with blanks that have to be trimmed off, or the folder and the
        // opened path would not match.
        const QString args = standIns("echo '  " + docs.toLocal8Bit() + "  '\n");
        w->kivraBox();
        QVERIFY(QFileInfo(docs + "/KivraKutu").isDir());
        QCOMPARE(readBytes(args), (docs + "/KivraKutu\n").toLocal8Bit());
        // The second call finds the folder already there and must open it again; two lines in the
        // file stand for two starts. The file is read as soon as kivraBox() returns, so the helper
        // has to be finished by then.
        w->kivraBox();
        QCOMPARE(readBytes(args), (docs + "/KivraKutu\n" + docs + "/KivraKutu\n").toLocal8Bit());
    }

    void kivraBoxFailures_data()
    {
        QTest::addColumn<QByteArray>("userDir"); // null: no xdg-user-dir at all
        // Three ways to get no documents folder: no helper to start, a helper that ends with an
        // error code, and one that prints nothing but a line break.
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("failing") << QByteArray("exit 3\n");
        QTest::newRow("empty answer") << QByteArray("echo\n");
    }
    void kivraBoxFailures()
    {
        QFETCH(QByteArray, userDir);
        const QString args = standIns(userDir);
        // With /usr/bin still on PATH, a helper installed on the system could answer in place of
        // the missing one.
        if (userDir.isNull())
            qputenv("PATH", home->filePath("bin").toLocal8Bit()); // no system helpers either
        w->kivraBox();
        QVERIFY(!QFileInfo::exists(args));
        // An empty answer joined with "/KivraKutu" would name a folder at the root of the file
        // system, and none may be made there.
        QVERIFY(!QFileInfo::exists("/KivraKutu"));
    }
};

QTEST_MAIN(TestCloudCommands)
#include "tst_cloud_commands.moc"
