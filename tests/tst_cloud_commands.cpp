// The cloud commands of the real main window and its user panel against the
// loopback service: the panel's checks, the result code and what the main
// window does with it (tab title, recent files, removing a refused new
// file), the download that opens a tab, one file with a blank and Turkish
// letters going up, down and away, and the user-folder opener through
// stand-in desktop helpers.
#include "Components/LoginProcesses/login.h"
#include "Components/LoginProcesses/loginwindow.h"
#include "cloud_testkit.h"
#include "configuration.h"
#include "kivra.h"
#include "modalanswerer.h"
#include "resources.h"
#include "tabwidget.h"
#include "tempprogramdir.h"
#include "Components/LoginProcesses/fileswindow.h"
#include "Components/LoginProcesses/fileuploadwindow.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {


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

} // namespace

class TestCloudCommands : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<cloudtest::TestHome> home;
    std::unique_ptr<cloudtest::Service> service;
    std::unique_ptr<kivra::MainWindow> w;
    QString box;
    QString workDir;

    QStringList recentPaths() const
    {
        QStringList out;
        const QByteArray b = cloudtest::readBytes(dir->file("Data/recents.json"));
        const auto doc = nlohmann::ordered_json::parse(b.constData(), b.constData() + b.size(), nullptr, false);
        if (doc.is_object() && doc.contains("files"))
            for (const auto &r : doc["files"])
                out << QString::fromStdString(r["filepath"].get<std::string>());
        return out;
    }
    void signIn()
    {
        auto login = std::make_unique<Login>(w.get());
        login->token = service->token;
        w->loginWindow->SW = std::move(login);
        w->loginWindow->loginOk = true;
    }
    // A new tab holding `text`, without a file.
    kivra::CodeEditor *newEditor(const QString &text)
    {
        w->new_();
        w->textPad->setText(text);
        return w->textPad;
    }
    QString tabTitle() const { return w->notebook->tabText(w->notebook->currentIndex()); }
    // Stand-ins for the desktop helpers, first on PATH.
    QString standIns(const QByteArray &userDir)
    {
        const QString bin = home->filePath("bin");
        QDir().mkpath(bin);
        auto script = [&](const QString &name, const QByteArray &body) {
            QVERIFY(cloudtest::writeBytes(bin + "/" + name, "#!/bin/sh\n" + body));
            QFile::setPermissions(bin + "/" + name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        };
        if (!userDir.isNull())
            script("xdg-user-dir", userDir);
        script("xdg-open", "for a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"$HOME/xdg-open.args\"\n");
        qputenv("PATH", bin.toLocal8Bit() + ":/usr/bin:/bin");
        return home->filePath("xdg-open.args");
    }

private slots:
    void initTestCase()
    {
        kivraInitResources();
        service = std::make_unique<cloudtest::Service>();
        QVERIFY2(service->start(), qPrintable(service->error()));
        workDir = QDir::currentPath();
    }
    void cleanupTestCase() { service.reset(); }
    void init()
    {
        qputenv("PATH", "/usr/bin:/bin");
        home = std::make_unique<cloudtest::TestHome>();
        box = home->box;
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles", "Data"});
        Configuration().updateConfig(QStringLiteral("PreferenceRecent"), QStringLiteral("prefrecent"),
                                     QStringLiteral("second"));
        dir->writeFile("Data/recents.json", "{\"files\": []}");
        service->reset();
        w = std::make_unique<kivra::MainWindow>();
    }
    void cleanup()
    {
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
    // recent file. Blanks and line breaks alone are not empty.
    void uploadNewAccepted()
    {
        signIn();
        newEditor("  \n\n");
        ModalAnswerer boxes;
        boxes.act(typeName("ödev notu")).answer("Tamam");
        w->sendCloud();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        const QString path = box + "ödev notu.py";
        QCOMPARE(w->loginWindow->returnValue, 1);
        QCOMPARE(w->textPad->filename, path);
        QCOMPARE(tabTitle(), QStringLiteral("ödev notu.py"));
        QVERIFY(recentPaths().contains(path));
        QCOMPARE(service->file("ödev notu.py"), QByteArray("  \n\n"));
        const auto sent = service->requestsTo(uploadPath);
        QCOMPARE(sent.size(), 1);
        // the action log goes beside the file once it exists
        const std::optional<cloudtest::Part> logs = cloudtest::part(sent[0], "logs");
        QCOMPARE(bool(logs), QFileInfo::exists(w->log));
        if (logs)
            QCOMPARE(QString::fromUtf8(logs->fileName), QFileInfo(w->log).fileName());
    }

    // Refused: the new file goes again and the editor has no name; the tab
    // keeps its title. A command that then stops at a check deletes nothing.
    void uploadNewRefused()
    {
        service->override([](const cloudtest::Request &r) -> std::optional<cloudtest::Response> {
            if (r.path == uploadPath)
                return cloudtest::json({{"ok", false}, {"description", "Kota dolu."}});
            return std::nullopt;
        });
        signIn();
        newEditor("print(1)\n");
        const QString before = tabTitle();
        ModalAnswerer boxes;
        boxes.act(typeName("a")).answer("Tamam").escape();
        w->sendCloud();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(w->loginWindow->returnValue, 2);
        QVERIFY(!QFileInfo::exists(box + "a.py"));
        QVERIFY(w->textPad->filename.isEmpty());
        QCOMPARE(tabTitle(), before);
        QVERIFY(!recentPaths().contains(box + "a.py"));

        // a file of the same name made meanwhile stays: this command made none
        QVERIFY(cloudtest::writeBytes(box + "a.py", "başka"));
        w->loginWindow->loginOk = false;
        boxes.answer("Tamam");
        w->sendCloud();
        QCOMPARE(w->loginWindow->returnValue, 0);
        QCOMPARE(cloudtest::readBytes(box + "a.py"), QByteArray("ba\xc5\x9f" "ka"));
    }

    // A file the editor already had: never deleted, renamed or retitled.
    void uploadExistingRefused()
    {
        service->override([](const cloudtest::Request &r) -> std::optional<cloudtest::Response> {
            if (r.path == uploadPath)
                return cloudtest::json({{"ok", false}, {"description", "Hayır."}});
            return std::nullopt;
        });
        signIn();
        const QString path = home->filePath("prog.py");
        QVERIFY(cloudtest::writeBytes(path, "old\n"));
        QVERIFY(w->openFile(path).value_or(false));
        w->textPad->setText("new\n");
        const QString title = tabTitle();
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        w->sendCloud();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(boxes.count(), 1); // no upload window
        QCOMPARE(w->loginWindow->returnValue, 0);
        QCOMPARE(cloudtest::readBytes(path), QByteArray("new\n"));
        QCOMPARE(w->textPad->filename, path);
        QCOMPARE(tabTitle(), title);
    }

    // The teacher send of an unnamed text, declined after the save: code 1.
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
        QVERIFY(service->requests().isEmpty());
    }

    void teacherNewRefusedRemovesFile()
    {
        service->override([](const cloudtest::Request &r) -> std::optional<cloudtest::Response> {
            if (r.path == "/api/v1/user/student/assignments")
                return cloudtest::json({{"ok", false}, {"description", "Süre doldu."}});
            return std::nullopt;
        });
        signIn();
        newEditor("x = 1\n");
        ModalAnswerer boxes;
        boxes.act(typeName("odev")).answer("Evet").answer("Tamam").escape();
        w->sendTeacher();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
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

    void listAnswers_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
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
        service->override([reply](const cloudtest::Request &) -> std::optional<cloudtest::Response> {
            return cloudtest::Response{200, reply, "application/json"};
        });
        signIn();
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        w->installCloud();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(boxes.count(), 1); // no file list
        QCOMPARE(boxes.icon(), QMessageBox::Critical);
        if (!message.isEmpty())
            QCOMPARE(boxes.text(), message);
        const auto sent = service->requests();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].path, QByteArray("/api/v1/user/file/uploadedFiles"));
        QCOMPARE(sent[0].header("authorization"), QByteArray("Bearer tok-ogrenci"));
        QVERIFY(cloudtest::form(sent[0]).contains("mac_address"));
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
        newEditor("print('çiçek')\r\n");
        ModalAnswerer boxes;
        boxes.act(typeName("şiir defteri")).answer("Tamam");
        w->sendCloud();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(service->fileNames(), QStringList{"şiir defteri.py"});
        QCOMPARE(service->file("şiir defteri.py"), QByteArray("print('\xc3\xa7i\xc3\xa7" "ek')\n"));
        const QString local = box + "şiir defteri.py";
        const int tabs = w->notebook->count();

        boxes.act([](QWidget *win) {
                 auto *files = qobject_cast<FilesWindow *>(win);
                 QCOMPARE(files->list->item(0)->text(), QStringLiteral("şiir defteri.py"));
                 files->buttonOpen->click();
             })
            .answer("Evet")
            .answer("Tamam");
        w->installCloud();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(service->requests().last().path,
                 QByteArray("/api/v1/user/file/download/%C5%9Fiir+defteri.py"));
        // the cloud's LF copy replaced the CRLF one and is open in a new tab
        QCOMPARE(cloudtest::readBytes(local), QByteArray("print('\xc3\xa7i\xc3\xa7" "ek')\n"));
        QCOMPARE(w->notebook->count(), tabs + 1);
        QCOMPARE(w->textPad->filename, local);
        QCOMPARE(tabTitle(), QStringLiteral("şiir defteri.py"));

        boxes.act([](QWidget *win) { qobject_cast<FilesWindow *>(win)->buttonDel->click(); })
            .answer("Evet")
            .answer("Tamam");
        w->installCloud();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QVERIFY(service->fileNames().isEmpty());
        QCOMPARE(w->notebook->count(), tabs + 1);
    }

    // ------------------------------------------------------------ kivraBox

    void kivraBoxOpensFolder_data()
    {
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
        const QString args = standIns("echo '  " + docs.toLocal8Bit() + "  '\n");
        w->kivraBox();
        QVERIFY(QFileInfo(docs + "/KivraKutu").isDir());
        QCOMPARE(cloudtest::readBytes(args), (docs + "/KivraKutu\n").toLocal8Bit());
        w->kivraBox();
        QCOMPARE(cloudtest::readBytes(args), (docs + "/KivraKutu\n" + docs + "/KivraKutu\n").toLocal8Bit());
    }

    void kivraBoxFailures_data()
    {
        QTest::addColumn<QByteArray>("userDir"); // null: no xdg-user-dir at all
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("failing") << QByteArray("exit 3\n");
        QTest::newRow("empty answer") << QByteArray("echo\n");
    }
    void kivraBoxFailures()
    {
        QFETCH(QByteArray, userDir);
        const QString args = standIns(userDir);
        if (userDir.isNull())
            qputenv("PATH", home->filePath("bin").toLocal8Bit()); // no system helpers either
        w->kivraBox();
        QVERIFY(!QFileInfo::exists(args));
        QVERIFY(!QFileInfo::exists("/KivraKutu"));
    }
};

QTEST_MAIN(TestCloudCommands)
#include "tst_cloud_commands.moc"
