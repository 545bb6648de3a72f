// The cloud file list: download into the user folder (the name's encoding
// in the path, the overwrite question, a refusal caught before anything is
// written, names that cannot become a file) and delete, against the
// stand-in web service.
#include "Components/LoginProcesses/fileswindow.h"
#include "cloudhome.h"
#include "machineid.h"
#include "modalanswerer.h"
#include "resources.h"
#include "standinservice.h"
#include "tempprogramdir.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {

// Runs a real FilesWindow against a local service and checks the outcome on both sides: the
// requests received, the rows kept, the files on disk and the texts of the message boxes. A test
// normally fills the cloud with putFile, builds the dialog with window(), queues replies in a
// ModalAnswerer and then starts the dialog or one of its actions. The replies have to be queued
// first, because exec() and the message boxes block until something answers them. The service
// lives for the whole run, while the program folder and the home folder are made anew around every
// test function.
const QString token = QStringLiteral("tok-ogrenci");
// The token in this text has to equal the constant above and the one putFile sends; otherwise the
// window would sign its requests as somebody the service does not hold.
const char *const seed = R"({"learners": [{"email": "ali@okul.test", "password": "gizli", "fullname": "Ali Veli",
                                          "token": "tok-ogrenci"}]})";
// Encoded names are appended directly, hence the trailing slash. The comparisons add a QByteArray
// or QString to it, which makes the plus a concatenation and not pointer arithmetic.
const char *const downloadPath = "/api/v1/user/file/download/";

// Compared character by character, so the two blanks before "tekrar" are part of the expected
// text.
const QString failed = QStringLiteral("İşlem başarısız oldu lütfen daha sonra  tekrar deneyiniz.");

// Builds an action for ModalAnswerer::act that presses one button of the window. The lambda keeps
// the bare pointer, so pass a string literal or something else that outlives the queue. A word
// other than "open" or "delete" selects the close button.
std::function<void(QWidget *)> click(const char *which)
{
    return [which](QWidget *w) {
        auto *win = qobject_cast<FilesWindow *>(w);
        QVERIFY(win);
        // The QByteArray wrapper makes == compare the characters; two bare char pointers would be
        // compared by address.
        QPushButton *b = QByteArray(which) == "open" ? win->buttonOpen
                         : QByteArray(which) == "delete" ? win->buttonDel
                                                         : win->buttonClose;
        // The click runs the connected slot before it returns, so a box raised by that slot is met
        // by the next queued reply while this action is still running.
        b->click();
    };
}

} // namespace

// Owns the fixtures that the tests share. QtTest calls init and cleanup around every test function
// and data row, so files, cloud contents and request counts do not carry over from one row to the
// next.
class TestFilesWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<cloudtest::TestHome> home;
    std::unique_ptr<StandInService> service;
    // Copy of the home's user folder path. File names are appended to it without a separator, so
    // it has to end with one.
    QString box;

    // The names are handed over as given and need not exist in the cloud; refusedDownload relies
    // on that to ask for files the service lacks.
    std::unique_ptr<FilesWindow> window(const QStringList &names)
    {
        return std::make_unique<FilesWindow>(QStringLiteral("Dosyalar"), names, token);
    }
    // Puts the file into the learner's cloud.
    void putFile(const QString &name, const QByteArray &text)
    {
        // Sends the complete learner along with one file. deleteRows calls this three times and
        // expects the three names to exist, so seeding the same learner again has to add files and
        // not replace them. The content travels as a JSON string and must therefore be valid
        // UTF-8.
        const QJsonObject learner{{"email", "ali@okul.test"},
                                  {"password", "gizli"},
                                  {"fullname", "Ali Veli"},
                                  {"token", token},
                                  {"files", QJsonArray{QJsonObject{{"name", name}, {"content", QString::fromUtf8(text)}}}}};
        // A failure here leaves just this helper: QVERIFY2 returns from putFile, and the calling
        // test carries on with the failure recorded.
        QVERIFY2(service->seed(QJsonDocument(QJsonObject{{"learners", QJsonArray{learner}}}).toJson()),
                 qPrintable(service->errorText()));
    }
    // Reads the service's table directly, so a delete is checked in the store itself and not by
    // what the window shows. The ORDER BY gives a fixed order that can be compared with a list.
    QStringList cloudNames() const
    {
        QStringList out;
        for (const QVariantMap &r : service->rows("SELECT name FROM files ORDER BY id"))
            out << r.value("name").toString();
        return out;
    }

private slots:
    // One stand-in for the whole program, back to its seed before each test.
    void initTestCase()
    {
        kivraInitResources();
        service = std::make_unique<StandInService>(seed);
        // When this check fails in initTestCase, QtTest skips the test functions, so they do not
        // each fail for want of a service.
        QVERIFY2(service->start(), qPrintable(service->errorText()));
    }
    // This reset() belongs to the unique_ptr and destroys the service. The one in init is called
    // through the arrow and is the service's own, which keeps the object.
    void cleanupTestCase() { service.reset(); }
    void init()
    {
        // Tests compare exact request counts, for example one for a download, so requests of an
        // earlier test must not be left in the log.
        QVERIFY2(service->reset(), qPrintable(service->errorText()));
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles", "Data"});
        home = std::make_unique<cloudtest::TestHome>();
        box = home->box;
    }
    void cleanup()
    {
        // Torn down in the reverse order of init. The pointers are then null when init assigns the
        // next pair, so old and new folders never exist side by side.
        home.reset();
        dir.reset();
    }

    // Equal minimum and maximum sizes fix the window's size. The first row is current from the
    // start, so the buttons have a target without a click in the list; without names the current
    // row is -1. A null fullpath means that nothing has been downloaded.
    void looksAsDesigned()
    {
        auto w = window({"a.py", "b.py"});
        QCOMPARE(w->windowTitle(), QStringLiteral("Bulut Yöneticisi"));
        QCOMPARE(w->minimumSize(), QSize(460, 250));
        QCOMPARE(w->maximumSize(), QSize(460, 250));
        QCOMPARE(w->list->geometry(), QRect(10, 10, 300, 200));
        QCOMPARE(w->buttonOpen->text(), QStringLiteral("Dosyayı Aç"));
        QCOMPARE(w->buttonDel->geometry(), QRect(320, 90, 100, 40));
        QCOMPARE(w->buttonClose->text(), QStringLiteral("Çıkış"));
        QCOMPARE(w->list->count(), 2);
        QCOMPARE(w->list->currentRow(), 0);
        QVERIFY(w->fullpath.isNull());
        FilesWindow none(QStringLiteral("Dosyalar"));
        QCOMPARE(none.list->count(), 0);
        QCOMPARE(none.list->currentRow(), -1);
    }

    // The name goes into the path form-encoded; the file is saved under the
    // part after the last slash.
    void download_data()
    {
        // The three columns follow one name through the download: as the cloud knows it, as it
        // stands in the request path, and as it is called on disk.
        QTest::addColumn<QString>("cloudName");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("local");
        // A blank becomes a plus, and other letters are escaped byte by byte from UTF-8: ö is C3
        // B6 and gives %C3%B6, ş is C5 9F and gives %C5%9F.
        QTest::newRow("blank and turkish") << "ödev ve şiir.py" << QByteArray("%C3%B6dev+ve+%C5%9Fiir.py")
                                           << "ödev ve şiir.py";
        // The slash is sent as %2F, so it stays part of the name and does not start another path
        // segment; on disk "dersler/" is dropped.
        QTest::newRow("slash") << "dersler/a.py" << QByteArray("dersler%2Fa.py") << "a.py";
        QTest::newRow("backslash") << "c:\\x\\b.py" << QByteArray("c%3A%5Cx%5Cb.py") << "b.py";
        // The name is kept literally on disk, but the success message is rich text and has to show
        // it escaped, as &lt;i&gt;.py.
        QTest::newRow("markup") << "<i>.py" << QByteArray("%3Ci%3E.py") << "<i>.py";
    }
    void download()
    {
        QFETCH(QString, cloudName);
        QFETCH(QByteArray, path);
        QFETCH(QString, local);
        // The two escaped bytes are ç in UTF-8 and the line ends in CR LF, so a change of encoding
        // or line ending while saving would show in the byte comparison.
        putFile(cloudName, "print('\xc3\xa7')\r\n");
        auto w = window({cloudName});
        ModalAnswerer boxes;
        // The window itself is the first modal widget to be answered, so it has index 0 and the
        // success message index 1.
        boxes.act(click("open")).answer("Tamam");
        w->exec();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(w->result(), int(QDialog::Accepted));
        const auto sent = service->requests();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].value("method").toString(), QStringLiteral("POST"));
        QCOMPARE(sent[0].value("path").toByteArray(), downloadPath + path);
        QCOMPARE(sent[0].value("authorization").toString(), "Bearer " + token);
        // Comparing the whole list also proves that the form carries no further field.
        QCOMPARE(StandInService::fieldsOf(sent[0]),
                 (QVector<QPair<QString, QString>>{{"mac_address", machineid::macAddressText()}}));
        QCOMPARE(cloudtest::readBytes(box + local), QByteArray("print('\xc3\xa7')\r\n"));
        QCOMPARE(w->fullpath, box + local);
        QCOMPARE(boxes.icon(1), QMessageBox::Information);
        QCOMPARE(boxes.text(1), "<b>İndirme Başarılı<br></b>Buluttan indirilen \"" + cloudName.toHtmlEscaped()
                                    + "\" dosyası KivraKutunuza kaydedildi");
    }

    // A file of that name in the user folder: "Hayır" keeps it and the
    // window; a second "Dosyayı Aç" asks again; "Evet" replaces it.
    void overwriteQuestion()
    {
        // The two contents tell the versions apart: "yeni" is in the cloud, "eski" on the disk.
        putFile("odev.py", "yeni");
        QVERIFY(cloudtest::writeBytes(box + "odev.py", "eski"));
        auto w = window({"odev.py"});
        // Starts with a value other than the expected one, so PlainText can only come from the
        // question box itself.
        Qt::TextFormat format = Qt::AutoText;
        ModalAnswerer boxes;
        // Six steps are met in order: window, question, cancel notice, window again, question
        // again, success message. The indexes used below count along this row.
        boxes.act(click("open"))
            .act([&](QWidget *b) {
                auto *m = qobject_cast<QMessageBox *>(b);
                format = m->textFormat();
                m->button(QMessageBox::Cancel)->click();
            })
            .answer("Tamam")
            .act([&](QWidget *win) {
                // Checked while the window is open again, since the second attempt replaces the
                // file and sets fullpath.
                QCOMPARE(cloudtest::readBytes(box + "odev.py"), QByteArray("eski"));
                QVERIFY(w->fullpath.isNull());
                click("open")(win);
            })
            .answer("Evet")
            .answer("Tamam");
        w->exec();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(boxes.text(1), QStringLiteral(
                                    "Kivrakutunuzda odev.py adlı bir dosya zaten var. Buluttan indirebilmeniz için "
                                    "KivraKutunuzdaki dosyayı silmeniz veya farklı adlandırmanız gerekir.  Devam "
                                    "ederseniz KivraKutunuzdaki dosya silinecek ve buluttan indirilen dosya "
                                    "KivraKutunuza kaydedilecektir. Devam etmek istiyormusunuz?"));
        QCOMPARE(boxes.text(2), QStringLiteral("İndirme iptal edildi."));
        QCOMPARE(boxes.icon(2), QMessageBox::Critical);
        // The file is fetched before the question is asked, so the declined attempt costs a
        // request as well.
        QCOMPARE(service->requests().size(), 2);
        QCOMPARE(cloudtest::readBytes(box + "odev.py"), QByteArray("yeni"));
        QCOMPARE(w->fullpath, box + "odev.py");
        QCOMPARE(w->result(), int(QDialog::Accepted));
    }

    // A reply that is not the file is caught on arrival: nothing written, no
    // question over an existing file, the window stays open.
    void refusedDownload_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body"); // empty: the service's own answer for a file it lacks
        QTest::addColumn<QString>("message");
        QTest::newRow("not found") << 404 << QByteArray() << "Dosya bulunamadı.";
        // Status 200 alone does not make a reply a file: a JSON object with a false "ok" is a
        // refusal, and its description becomes the message.
        QTest::newRow("refusal with 200") << 200 << QByteArray(R"({"ok": false, "description": "Yetkiniz yok."})")
                                          << "Yetkiniz yok.";
        // The text "true" is not the JSON value true, so this counts as a refusal too.
        QTest::newRow("ok as text") << 200 << QByteArray(R"({"ok": "true", "description": "Olmaz."})") << "Olmaz.";
        // Neither an HTML page nor a refusal without a description has a usable message, so both
        // end in the general text.
        QTest::newRow("error page") << 502 << QByteArray("<html>Bad Gateway</html>") << failed;
        QTest::newRow("refusal without description") << 200 << QByteArray(R"({"ok": false})") << failed;
    }
    void refusedDownload()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        // With an empty body no reply is prepared. Nothing was put into the cloud either, so the
        // service answers by itself that the file is missing.
        if (!body.isEmpty()) {
            const QByteArray type = body.startsWith('<') ? "text/html" : "application/json";
            for (const char *name : {"odev.py", "yeni.py"})
                QVERIFY(service->failNextReply(status, body, downloadPath + QString::fromLatin1(name), 0, type));
        }
        QVERIFY(cloudtest::writeBytes(box + "odev.py", "eski"));
        auto w = window({"odev.py", "yeni.py"});
        ModalAnswerer boxes;
        // the first row names a file the user folder has, the second one it lacks
        boxes.act(click("open"))
            .answer("Tamam")
            .act([&](QWidget *win) {
                w->list->setCurrentRow(1);
                click("open")(win);
            })
            .answer("Tamam")
            .act(click("close"));
        w->exec();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        // Window, message, window, message, window: five in all. An overwrite question for odev.py
        // would make it six.
        QCOMPARE(boxes.count(), 5);
        QCOMPARE(boxes.text(3), message);
        const auto sent = service->requests();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[0].value("path").toString(), downloadPath + QStringLiteral("odev.py"));
        QCOMPARE(sent[1].value("path").toString(), downloadPath + QStringLiteral("yeni.py"));
        QCOMPARE(boxes.text(1), message);
        QCOMPARE(boxes.icon(1), QMessageBox::Critical);
        QCOMPARE(cloudtest::readBytes(box + "odev.py"), QByteArray("eski"));
        QVERIFY(!QFileInfo::exists(box + "yeni.py"));
        QVERIFY(w->fullpath.isNull());
    }

    // A JSON object whose "ok" passes is a file like any other.
    void jsonFileWithOkTrueDownloads()
    {
        // The counterpart of the refusals above: the boolean true lets the object through, and its
        // bytes are saved unchanged.
        putFile("veri.json", R"({"ok": true, "x": 1})");
        auto w = window({"veri.json"});
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        // Runs the download directly, where QDialog's own open() would show the dialog. The window
        // is not in the queue this time, so the message is box 0.
        w->open();
        QCOMPARE(cloudtest::readBytes(box + "veri.json"), QByteArray(R"({"ok": true, "x": 1})"));
        QCOMPARE(w->fullpath, box + "veri.json");
    }

    // Nothing to ask for: no row, or a name that is no file of its own.
    void nothingSent_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::newRow("empty list") << QStringList();
        QTest::newRow("empty name") << QStringList{""};
        // Nothing follows the last slash, so no local name is left, just as with the empty name.
        QTest::newRow("trailing slash") << QStringList{"dersler/"};
        QTest::newRow("dot") << QStringList{"."};
        QTest::newRow("dot dot") << QStringList{".."};
        // The part after the backslash is "..", which names a folder; the check has to look at the
        // shortened name and not at the whole one.
        QTest::newRow("dot dot after slash") << QStringList{"a\\.."};
        // The system's file calls end a path at a NUL, so saving this name would write to "a" and
        // lose the rest.
        QTest::newRow("nul") << QStringList{QStringLiteral("a") + QChar(0) + "b.py"};
    }
    void nothingSent()
    {
        QFETCH(QStringList, names);
        auto w = window(names);
        ModalAnswerer boxes;
        // One reply for open() and two for delete_(), which asks for confirmation before it finds
        // that there is nothing to send.
        boxes.answer("Tamam").answer("Evet").answer("Tamam");
        w->open();
        w->delete_();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(boxes.text(0), failed);
        QCOMPARE(boxes.icon(0), QMessageBox::Critical);
        QCOMPARE(boxes.text(1), QStringLiteral("Dosyayı silmek istediğinize emin misiniz?"));
        QCOMPARE(boxes.text(2), failed);
        QVERIFY(service->requests().isEmpty());
        QCOMPARE(w->list->count(), names.size());
        // Holds as well when the user folder was never created, because the listing of a missing
        // folder is empty.
        QVERIFY(QDir(box).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    // The user folder cannot be made when its parent is missing.
    void noDocumentsFolder()
    {
        QDir(home->filePath("Documents")).removeRecursively();
        putFile("a.py", "x");
        auto w = window({"a.py"});
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        w->open();
        QCOMPARE(boxes.text(), failed);
        QVERIFY(!QFileInfo::exists(home->filePath("Documents")));
        QVERIFY(w->fullpath.isNull());
    }

    // The row that was sent goes, even when nothing is selected any more;
    // the last row's removal closes the window.
    void deleteRows()
    {
        for (const char *n : {"a.py", "b.py", "c.py"})
            putFile(n, "x");
        auto w = window({"a.py", "b.py", "c.py"});
        w->list->setCurrentRow(1);
        // Qt keeps the current row apart from the selection. Clearing the selection leaves row 1
        // current, so b.py has to be the one deleted.
        w->list->clearSelection();
        ModalAnswerer boxes;
        boxes.answer("Evet").answer("Tamam");
        w->delete_();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(boxes.text(1), QStringLiteral("<b>Başarılı!<br></b>Dosya buluttan silindi."));
        QCOMPARE(boxes.icon(1), QMessageBox::Information);
        QCOMPARE(service->requests().last().value("path").toString(), QStringLiteral("/api/v1/user/file/remove/b.py"));
        QCOMPARE(cloudNames(), (QStringList{"a.py", "c.py"}));
        QStringList rows;
        for (int i = 0; i < w->list->count(); ++i)
            rows << w->list->item(i)->text();
        QCOMPARE(rows, (QStringList{"a.py", "c.py"}));
    }

    // No click on the close button is queued, so exec() returns here because the window closes
    // itself. The result is Accepted although nothing was downloaded; the null fullpath is what
    // tells the two outcomes apart.
    void deleteLastRowCloses()
    {
        putFile("tek dosya.py", "x");
        auto w = window({"tek dosya.py"});
        ModalAnswerer boxes;
        boxes.act(click("delete")).answer("Evet").answer("Tamam");
        w->exec();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(service->requests().last().value("path").toString(),
                 QStringLiteral("/api/v1/user/file/remove/tek+dosya.py"));
        QVERIFY(cloudNames().isEmpty());
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QCOMPARE(w->list->count(), 0);
        QVERIFY(w->fullpath.isNull());
    }

    void deleteAnswers_data()
    {
        QTest::addColumn<QByteArray>("reply"); // empty: the service's own refusal of a file it lacks
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("rowsLeft");
        // A refusal that brings a description is shown with the Information icon, unlike a refused
        // download, and the row stays.
        QTest::newRow("gone") << QByteArray() << "Dosya bulunamadı." << int(QMessageBox::Information) << 2;
        // The service's own message replaces the standard sentence after the bold heading; the "no
        // message" row shows the fallback.
        QTest::newRow("own message") << QByteArray(R"({"ok": true, "result": {"message": "Dosya silindi."}})")
                                     << "<b>Başarılı!<br></b>Dosya silindi." << int(QMessageBox::Information) << 1;
        QTest::newRow("refused") << QByteArray(R"({"ok": false, "description": "Silinemez."})") << "Silinemez."
                                 << int(QMessageBox::Information) << 2;
        QTest::newRow("not json") << QByteArray("<html/>") << failed << int(QMessageBox::Critical) << 2;
        QTest::newRow("no description") << QByteArray(R"({"ok": false})") << failed << int(QMessageBox::Critical) << 2;
        QTest::newRow("no message") << QByteArray(R"({"ok": true, "result": {}})")
                                    << "<b>Başarılı!<br></b>Dosya buluttan silindi." << int(QMessageBox::Information)
                                    << 1;
    }
    void deleteAnswers()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        QFETCH(int, icon);
        QFETCH(int, rowsLeft);
        if (!reply.isEmpty())
            QVERIFY(service->failNextReply(200, reply, "/api/v1/user/file/remove/a.py"));
        // Two rows, so that a successful delete leaves one and does not run into the closing of an
        // empty window.
        auto w = window({"a.py", "b.py"});
        ModalAnswerer boxes;
        boxes.answer("Evet").answer("Tamam");
        w->delete_();
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(boxes.text(1), message);
        QCOMPARE(int(boxes.icon(1)), icon);
        QCOMPARE(w->list->count(), rowsLeft);
        QCOMPARE(service->requests("/api/v1/user/file/remove/a.py").size(), 1);
    }

    void deleteDeclined()
    {
        auto w = window({"a.py"});
        ModalAnswerer boxes;
        // Escape on the question counts as a no. It ends there without a notice, unlike the
        // declined overwrite, which reports the cancellation.
        boxes.escape();
        w->delete_();
        QCOMPARE(boxes.count(), 1);
        QVERIFY(service->requests().isEmpty());
        QCOMPARE(w->list->count(), 1);
    }
};

QTEST_MAIN(TestFilesWindow)
#include "tst_fileswindow.moc"
