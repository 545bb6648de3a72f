// Sending the current file to the teacher: the save, the question, the
// teacher look-up (no body at all) and the assignment (the file's own bytes
// under its full path), with their messages and the result code, against the
// loopback service.
#include "Components/LoginProcesses/fileuploadwindow.h"
#include "cloud_testkit.h"
#include "codeeditor.h"
#include "machineid.h"
#include "modalanswerer.h"
#include "resources.h"
#include "tempprogramdir.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {

const char *const lookupPath = "/api/v1/user/institution/student/info";
const char *const assignmentPath = "/api/v1/user/student/assignments";

} // namespace

class TestUploadTeacher : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<cloudtest::TestHome> home;
    std::unique_ptr<cloudtest::Service> service;
    std::unique_ptr<codeeditor::CodeEditor> editor;
    QString box;

    std::unique_ptr<fileUploadWindow> window()
    {
        return std::make_unique<fileUploadWindow>(editor.get(), service->token, QString(), false);
    }
    QString withFile(const QByteArray &name = "odev.py")
    {
        const QString path = home->filePath(QString::fromUtf8(name));
        editor->filename = path;
        return path;
    }

private slots:
    void initTestCase()
    {
        kivraInitResources();
        service = std::make_unique<cloudtest::Service>();
        QVERIFY2(service->start(), qPrintable(service->error()));
    }
    void cleanupTestCase() { service.reset(); }
    void init()
    {
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles", "Data"});
        home = std::make_unique<cloudtest::TestHome>();
        box = home->box;
        service->reset();
        editor = std::make_unique<codeeditor::CodeEditor>();
    }
    void cleanup()
    {
        editor.reset();
        home.reset();
        dir.reset();
    }

    // An editor with a file and CRLF lines: saved as the editor shows it,
    // then sent byte for byte under the full path after a body-less look-up.
    void sendExistingFile()
    {
        const QString path = withFile("ödev <1>.py");
        editor->setText("print(1)\r\nprint('ğ')\r\n");
        auto w = window();
        ModalAnswerer boxes;
        boxes.answer("Evet").answer("Tamam");
        w->uploadTeacher();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.icon(0), QMessageBox::Question);
        QCOMPARE(boxes.text(0), QStringLiteral("<b>ödev &lt;1&gt;.py</b> adlı dosya öğretmeninize gönderilecektir, "
                                               "Devam etmek istiyor musunuz?"));
        QCOMPARE(boxes.text(1), QStringLiteral("<b>Başarılı!<br></b>ödev &lt;1&gt;.py adlı dosya öğretmene gönderildi."));
        QCOMPARE(boxes.icon(1), QMessageBox::Information);
        QCOMPARE(cloudtest::readBytes(path), QByteArray("print(1)\r\nprint('\xc4\x9f')\r\n"));
        QCOMPARE(w->returnValue, 0);

        const auto all = service->requests();
        QCOMPARE(all.size(), 2);
        const cloudtest::Request &lookup = all[0];
        QCOMPARE(lookup.path, QByteArray(lookupPath));
        QCOMPARE(lookup.method, QByteArray("POST"));
        QCOMPARE(lookup.header("authorization"), QByteArray("Bearer tok-ogrenci"));
        QVERIFY(lookup.body.isEmpty());
        QVERIFY(lookup.header("content-type").isEmpty());

        const cloudtest::Request &sent = all[1];
        QCOMPARE(sent.path, QByteArray(assignmentPath));
        QCOMPARE(sent.header("authorization"), QByteArray("Bearer tok-ogrenci"));
        const QList<cloudtest::Part> parts = cloudtest::parts(sent);
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts[0].name, QByteArray("mac_address"));
        QCOMPARE(QString::fromUtf8(parts[0].data), machineid::macAddressText());
        QCOMPARE(parts[1].name, QByteArray("teacher_id"));
        QCOMPARE(parts[1].data, QByteArray("42"));
        QCOMPARE(parts[2].name, QByteArray("file"));
        QCOMPARE(QString::fromUtf8(parts[2].fileName), path);
        QCOMPARE(parts[2].contentType, QByteArray("text/x-python"));
        QCOMPARE(parts[2].data, QByteArray("print(1)\r\nprint('\xc4\x9f')\r\n"));
    }

    void declined()
    {
        const QString path = withFile();
        editor->setText("x = 1\n");
        auto w = window();
        ModalAnswerer boxes;
        boxes.answer("Hayır");
        w->uploadTeacher();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(cloudtest::readBytes(path), QByteArray("x = 1\n"));
        QVERIFY(service->requests().isEmpty());
        QCOMPARE(w->returnValue, 0);
    }

    // What the look-up's answer does: the portal warning, another refusal,
    // no teacher chosen, or a reply without the members read.
    void lookupAnswers_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message"); // "portal": the warning with its link
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("closes");
        QTest::newRow("no institution")
            << QByteArray(R"({"ok": false, "description": "Kullanıcının kayıtlı olduğu bir kurum bulunamadı."})")
            << "portal" << int(QMessageBox::Warning) << false;
        QTest::newRow("other refusal") << QByteArray(R"({"ok": false, "description": "Oturum kapalı."})")
                                       << "Oturum kapalı." << int(QMessageBox::Critical) << false;
        QTest::newRow("null teacher")
            << QByteArray(R"({"ok": true, "result": {"data": {"institution_id": 3, "teacher_id": null}}})")
            << "Lütfen portal üzerinden okul ve öğretmen adı seçiniz." << int(QMessageBox::Critical) << true;
        QTest::newRow("no institution id") << QByteArray(R"({"ok": true, "result": {"data": {"teacher_id": 5}}})")
                                           << "Lütfen portal üzerinden okul ve öğretmen adı seçiniz."
                                           << int(QMessageBox::Critical) << true;
        QTest::newRow("no data") << QByteArray(R"({"ok": true, "result": {}})") << "" << int(QMessageBox::Critical)
                                 << false;
        QTest::newRow("no result") << QByteArray(R"({"ok": true})") << "" << int(QMessageBox::Critical) << false;
    }
    void lookupAnswers()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        QFETCH(int, icon);
        QFETCH(bool, closes);
        service->override([reply](const cloudtest::Request &r) -> std::optional<cloudtest::Response> {
            if (r.path == lookupPath)
                return cloudtest::Response{200, reply, "application/json"};
            return std::nullopt;
        });
        // a shown window, so that closing is seen
        editor->setText("x");
        auto w = window();
        ModalAnswerer boxes;
        boxes.act([](QWidget *win) {
                 auto *u = qobject_cast<fileUploadWindow *>(win);
                 u->inputName->setText("odev");
                 u->button->click();
             })
            .answer("Evet")
            .answer("Tamam");
        if (!closes)
            boxes.escape();
        w->exec();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(boxes.count(), closes ? 3 : 4);
        QCOMPARE(int(boxes.icon(2)), icon);
        if (message == "portal") {
            const QString portal = service->baseUrl() + "/portal";
            QCOMPARE(boxes.text(2), "Öğretmene gönderebilmek için <a href='" + portal + "'>" + portal
                                        + "</a> adresinden öğrenci olarak giriş yaparak okuduğunuz okulu ve "
                                          "öğretmeninizi seçmelisiniz.");
        } else if (!message.isEmpty()) {
            QCOMPARE(boxes.text(2), message);
        } else {
            QVERIFY(!boxes.text(2).isEmpty());
        }
        QCOMPARE(w->result(), closes ? 1 : 0);
        QCOMPARE(service->requestsTo(assignmentPath).size(), 0);
        // the new file stays, and the code says so
        QVERIFY(QFileInfo::exists(box + "odev.py"));
        QCOMPARE(w->returnValue, 1);
    }

    // An unnamed text: refused once (2), sent again with "Tamam" and
    // accepted (1), with the text for a file the editor now has.
    void newFileRefusedThenAccepted()
    {
        int calls = 0;
        service->override([&calls](const cloudtest::Request &r) -> std::optional<cloudtest::Response> {
            if (r.path == assignmentPath && ++calls == 1)
                return cloudtest::json({{"ok", false}, {"description", "Ödev teslim süresi geçti."}});
            return std::nullopt;
        });
        service->setInstitution({{"institution_id", 1}, {"teacher_id", "T-9"}});
        editor->setText("a\n");
        auto w = window();
        int codeAfterRefusal = -1;
        ModalAnswerer boxes;
        boxes.act([](QWidget *win) {
                 auto *u = qobject_cast<fileUploadWindow *>(win);
                 u->inputName->setText("teslim.txt");
                 u->button->click();
             })
            .answer("Evet")
            .answer("Tamam")
            .act([&](QWidget *win) {
                codeAfterRefusal = w->returnValue;
                qobject_cast<fileUploadWindow *>(win)->button->click();
            })
            .answer("Evet")
            .answer("Tamam");
        w->exec();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(boxes.text(1), QStringLiteral("<b>teslim.py</b> adlı dosya öğretmeninize gönderilecektir, Devam etmek "
                                               "istiyor musunuz?"));
        QCOMPARE(boxes.text(2), QStringLiteral("Ödev teslim süresi geçti."));
        QCOMPARE(codeAfterRefusal, 2);
        QCOMPARE(boxes.text(5), QStringLiteral("<b>Başarılı!<br></b>teslim.py adlı dosya öğretmene gönderildi."));
        QCOMPARE(w->result(), 1);
        QCOMPARE(w->returnValue, 1);
        const auto sent = service->requestsTo(assignmentPath);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(cloudtest::part(sent[1], "teacher_id")->data, QByteArray("T-9"));
        QCOMPARE(QString::fromUtf8(cloudtest::part(sent[1], "file")->fileName), box + "teslim.py");
    }

    // The first send of a new file accepted at once: the template for a file
    // saved into the user folder.
    void newFileAccepted()
    {
        editor->setText("b\n");
        auto w = window();
        ModalAnswerer boxes;
        boxes.act([](QWidget *win) {
                 auto *u = qobject_cast<fileUploadWindow *>(win);
                 u->inputName->setText("yeni");
                 u->button->click();
             })
            .answer("Evet")
            .answer("Tamam");
        w->exec();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(boxes.text(2), QStringLiteral("<b>Başarılı!<br></b>Dosyanız yeni.py olarak Belgelerim\\KivraKutu "
                                               "klasörüne kaydedildi ve öğretmene gönderildi."));
        QCOMPARE(w->returnValue, 1);
    }

    // A taken name: the warning icon here, no question asked.
    void takenNameWarns()
    {
        QDir().mkpath(box);
        QFile f(box + "odev.py");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("eski");
        f.close();
        editor->setText("x");
        auto w = window();
        w->inputName->setText("odev");
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        w->uploadTeacher();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.icon(), QMessageBox::Warning);
        QCOMPARE(cloudtest::readBytes(box + "odev.py"), QByteArray("eski"));
        QVERIFY(service->requests().isEmpty());
        QCOMPARE(w->returnValue, 0);
    }
};

QTEST_MAIN(TestUploadTeacher)
#include "tst_upload_teacher.moc"
