// Sending the current file to the teacher: the save, the question, the
// teacher look-up (no body at all) and the assignment (the file's own bytes
// under its full path), with their messages and the result code, against the
// stand-in web service.
#include "Components/LoginProcesses/fileuploadwindow.h"
#include "cloudhome.h"
#include "codeeditor.h"
#include "machineid.h"
#include "modalanswerer.h"
#include "resources.h"
#include "standinservice.h"
#include "tempprogramdir.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {

const char *const lookupPath = "/api/v1/user/institution/student/info";
const char *const assignmentPath = "/api/v1/user/student/assignments";

using Fields = QVector<QPair<QString, QString>>;

} // namespace

class TestUploadTeacher : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<cloudtest::TestHome> home;
    std::unique_ptr<StandInService> service;
    std::unique_ptr<codeeditor::CodeEditor> editor;
    QString box;

    std::unique_ptr<fileUploadWindow> window(const QString &token = QStringLiteral("t-ali"))
    {
        return std::make_unique<fileUploadWindow>(editor.get(), token, QString(), false);
    }
    QString withFile(const QByteArray &name = "odev.py")
    {
        const QString path = home->filePath(QString::fromUtf8(name));
        editor->filename = path;
        return path;
    }

private slots:
    // One stand-in for the whole program, back to its seed before each test.
    void initTestCase()
    {
        kivraInitResources();
        service = std::make_unique<StandInService>(cloudtest::schoolSeed);
        QVERIFY2(service->start(), qPrintable(service->errorText()));
    }
    void cleanupTestCase() { service.reset(); }
    void init()
    {
        QVERIFY2(service->reset(), qPrintable(service->errorText()));
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles", "Data"});
        home = std::make_unique<cloudtest::TestHome>();
        box = home->box;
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
        const QVariantMap &lookup = all[0];
        QCOMPARE(lookup.value("path").toString(), QString::fromLatin1(lookupPath));
        QCOMPARE(lookup.value("method").toString(), QStringLiteral("POST"));
        QCOMPARE(lookup.value("authorization").toString(), QStringLiteral("Bearer t-ali"));
        QCOMPARE(lookup.value("body_length").toInt(), 0);
        QVERIFY(lookup.value("content_type").isNull());

        const QVariantMap &sent = all[1];
        QCOMPARE(sent.value("path").toString(), QString::fromLatin1(assignmentPath));
        QCOMPARE(sent.value("authorization").toString(), QStringLiteral("Bearer t-ali"));
        const auto parts = StandInService::partsOf(sent);
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts[0].value("name").toString(), QStringLiteral("mac_address"));
        QCOMPARE(parts[1].value("name").toString(), QStringLiteral("teacher_id"));
        QCOMPARE(StandInService::fieldsOf(sent), (Fields{{"mac_address", machineid::macAddressText()}, {"teacher_id", "7"}}));
        QCOMPARE(parts[2].value("name").toString(), QStringLiteral("file"));
        QCOMPARE(parts[2].value("filename").toString(), path);
        QCOMPARE(parts[2].value("content_type").toString(), QStringLiteral("text/x-python"));
        // what the service kept: the bytes as sent, under the full path
        const auto kept = service->rows("SELECT file_name, content, teacher_id FROM assignments");
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept[0].value("file_name").toString(), path);
        QCOMPARE(kept[0].value("content").toByteArray(), QByteArray("print(1)\r\nprint('\xc4\x9f')\r\n"));
        QCOMPARE(kept[0].value("teacher_id").toInt(), 7);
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
        QTest::addColumn<QString>("token");
        QTest::addColumn<QByteArray>("reply"); // empty: the service's own answer for that learner
        QTest::addColumn<QString>("message");  // "portal": the warning with its link
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("closes");
        QTest::newRow("no institution") << "t-ece" << QByteArray() << "portal" << int(QMessageBox::Warning)
                                        << false;
        QTest::newRow("other refusal") << "t-ali" << QByteArray(R"({"ok": false, "description": "Oturum kapalı."})")
                                       << "Oturum kapalı." << int(QMessageBox::Critical) << false;
        QTest::newRow("unknown token") << "tok-yok" << QByteArray()
                                       << "Oturumunuz geçersiz ya da süresi dolmuş. Lütfen yeniden giriş yapınız."
                                       << int(QMessageBox::Critical) << false;
        QTest::newRow("null teacher") << "t-can" << QByteArray()
                                      << "Lütfen portal üzerinden okul ve öğretmen adı seçiniz."
                                      << int(QMessageBox::Critical) << true;
        QTest::newRow("no institution id") << "t-ali"
                                           << QByteArray(R"({"ok": true, "result": {"data": {"teacher_id": 5}}})")
                                           << "Lütfen portal üzerinden okul ve öğretmen adı seçiniz."
                                           << int(QMessageBox::Critical) << true;
        QTest::newRow("no data") << "t-ali" << QByteArray(R"({"ok": true, "result": {}})") << ""
                                 << int(QMessageBox::Critical) << false;
        QTest::newRow("no result") << "t-ali" << QByteArray(R"({"ok": true})") << ""
                                   << int(QMessageBox::Critical) << false;
    }
    void lookupAnswers()
    {
        QFETCH(QString, token);
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        QFETCH(int, icon);
        QFETCH(bool, closes);
        if (!reply.isEmpty())
            QVERIFY(service->failNextReply(200, reply, lookupPath));
        // a shown window, so that closing is seen
        editor->setText("x");
        auto w = window(token);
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
            const QString portal = service->url() + "/portal";
            QCOMPARE(boxes.text(2), "Öğretmene gönderebilmek için <a href='" + portal + "'>" + portal
                                        + "</a> adresinden öğrenci olarak giriş yaparak okuduğunuz okulu ve "
                                          "öğretmeninizi seçmelisiniz.");
        } else if (!message.isEmpty()) {
            QCOMPARE(boxes.text(2), message);
        } else {
            QVERIFY(!boxes.text(2).isEmpty());
        }
        QCOMPARE(w->result(), closes ? 1 : 0);
        QCOMPARE(service->requests(lookupPath).size(), 1);
        QVERIFY(service->requests(assignmentPath).isEmpty());
        // the new file stays, and the code says so
        QVERIFY(QFileInfo::exists(box + "odev.py"));
        QCOMPARE(w->returnValue, 1);
    }

    // An unnamed text: refused once (2), sent again with "Tamam" and
    // accepted (1), with the text for a file the editor now has.
    void newFileRefusedThenAccepted()
    {
        // A teacher id given as a text goes as it stands; the stand-in's own
        // teachers have numbers, so both look-ups and the accepting answer
        // come from its fault mode.
        for (int i = 0; i < 2; ++i)
            QVERIFY(service->failNextReply(
                200, R"({"ok": true, "description": "", "result": {"data": {"institution_id": 1, "teacher_id": "T-9"}}})",
                lookupPath));
        QVERIFY(service->failNextReply(200, R"({"ok": false, "description": "Ödev teslim süresi geçti."})",
                                       assignmentPath));
        QVERIFY(service->failNextReply(
            200, R"({"ok": true, "description": "", "result": {"message": "Ödeviniz öğretmeninize gönderildi."}})",
            assignmentPath));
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
        const auto sent = service->requests(assignmentPath);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(StandInService::fieldsOf(sent[1]), (Fields{{"mac_address", machineid::macAddressText()}, {"teacher_id", "T-9"}}));
        const auto parts = StandInService::partsOf(sent[1]);
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts[2].value("name").toString(), QStringLiteral("file"));
        QCOMPARE(parts[2].value("filename").toString(), box + "teslim.py");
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
        const auto kept = service->rows("SELECT file_name, content FROM assignments");
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept[0].value("file_name").toString(), box + "yeni.py");
        QCOMPARE(kept[0].value("content").toByteArray(), QByteArray("b\n"));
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
