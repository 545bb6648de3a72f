// test-labels: web
// An exam from the badge to the teacher, against the stand-in web service on
// a virtual screen: the badge counts the seeded exam, the popup lists it, a
// row opens the exam window, the exam starts and shows its question with its
// images, a click on an image in the page opens its zoom window, the
// learner's actions go into the exam log, both countdowns run, and the
// answer goes up with the log. Also a question page over Qt's setHtml limit,
// a declined finish, a submission that fails and one the service refuses,
// the end of the time, and a question that loads only at the second try.
#include "Components/ExamProcesses/examwindow.h"
#include "Components/ExamProcesses/imagezoom.h"
#include "Components/ExamProcesses/sendwindow.h"
#include "Components/ExamProcesses/timerwindow.h"
#include "configuration.h"
#include "exam_testkit.h"
#include "kivra.h"
#include "machineid.h"
#include "modalanswerer.h"
#include "net/webclient.h"
#include "resources.h"
#include "standinservice.h"
#include "tabwidget.h"
#include "tempprogramdir.h"
#include "textrules.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>
#include <memory>

using json = nlohmann::ordered_json;
using examClassic::ExamWindow;

namespace {

using examtest::pngUri;
using examtest::runScript;

const QString kExamsPath = QStringLiteral("/api/v1/user/student/exams");

QByteArray seed(const json &question, int minutes = 45)
{
    json s = {{"learners", json::array({{{"email", "ali@okul.test"},
                                         {"password", "gizli"},
                                         {"fullname", "Ali Veli"},
                                         {"token", "ali-token"}}})},
              {"exams", json::array({{{"id", 3},
                                      {"name", "Vize"},
                                      {"exam_time", minutes},
                                      {"start", -600},
                                      {"due", 3600},
                                      {"question", question}}})}};
    return QByteArray::fromStdString(s.dump());
}

json simpleQuestion()
{
    return {{"id", 11}, {"question", "<p>Bir sayı yazdırın.</p>"}, {"medias", json::array({{{"file_name", "soru.png"}}})}};
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

} // namespace

class TestExamWeb : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<StandInService> service;
    std::unique_ptr<kivra::MainWindow> w;

    bool startService(const QByteArray &seedJson)
    {
        service = std::make_unique<StandInService>(seedJson);
        if (!service->start()) {
            qWarning("%s", qPrintable(service->errorText()));
            return false;
        }
        w = std::make_unique<kivra::MainWindow>();
        w->token = QStringLiteral("ali-token");
        w->show();
        w->new_(); // the one empty editor the exam needs
        return true;
    }

    // Badge, popup, row click: the exam window of the seeded exam.
    ExamWindow *openFromPopup(ModalAnswerer &boxes)
    {
        boxes.act([this](QWidget *popup) {
            QListWidget *list = w->lw_exams;
            if (list && list->count() > 0) {
                QListWidgetItem *row = list->item(0);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
            }
            popup->close();
        });
        w->exams();
        return w->ExamWindow;
    }

    // Starts the exam and waits for its question page.
    bool start(ExamWindow *exam, ModalAnswerer &boxes)
    {
        boxes.answer(QStringLiteral("Evet"));
        exam->startExamBtn->click();
        if (!exam->isStarted)
            return false;
        return QTest::qWaitFor([exam] { return exam->textQuestionHtmlView->title() == QStringLiteral("Sınav sorusu"); },
                               20000);
    }

private slots:
    void initTestCase()
    {
        kivraInitResources();
        machineid::setAddressOverride(0x00a1b2c3d4e5ULL);
    }
    void init()
    {
        dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles", "Data"});
        kivra::setLogClock([] { return QDateTime(QDate(2021, 3, 1), QTime(9, 5, 7, 123)); });
        QDir(QDir::homePath() + QStringLiteral("/Documents/KivraKutu")).removeRecursively();
        QDir().mkpath(QDir::homePath() + QStringLiteral("/Documents"));
    }
    void cleanup()
    {
        if (w && w->ExamWindow)
            delete w->ExamWindow.data();
        w.reset();
        for (QWidget *top : QApplication::topLevelWidgets())
            if (qobject_cast<examClassic::Frame *>(top) || qobject_cast<examClassic::TimerWindow *>(top))
                delete top;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        service.reset();
        kivra::setLogClock({});
        dir.reset();
    }

    void fromTheBadgeToTheTeacher()
    {
        const QString second = pngUri(7, 5);
        json question = {{"id", 11},
                         {"question", "<p id=\"soru-metni\">Bir sayı yazdırın.</p>"},
                         {"medias", json::array({{{"file_name", "soru.png"}},
                                                 {{"file_name", nullptr}},
                                                 {{"file_name", "ikinci resim.png"}, {"data", second.toStdString()}},
                                                 {{"file_name", "bozuk.png"}, {"data", "<b>hata</b>"}}})}};
        QVERIFY(startService(seed(question)));

        // the badge counts the exam
        w->setExamImage();
        QCOMPARE(w->lbl_exam_text->text(), QStringLiteral("1"));
        QCOMPARE(w->examImage, QStringLiteral(":/icon/images/exam_number.png"));

        ModalAnswerer boxes(10000);
        ExamWindow *exam = openFromPopup(boxes);
        QVERIFY(exam);
        QPointer<ExamWindow> watch(exam);
        QCOMPARE(w->openExam, QStringLiteral("Vize"));
        QVERIFY(exam->isVisible());
        QVERIFY(start(exam, boxes));

        // started: the log, the buttons, both countdowns
        QVERIFY(exam->IsExamStarted);
        QCOMPARE(exam->file_to_write, dir->file("Log/Vize-2021_03_01-09_05_07.123.json"));
        QCOMPARE(readFile(exam->file_to_write), QByteArray("[\n]"));
        QVERIFY(!exam->startExamBtn->isEnabled());
        QVERIFY(exam->sendExamBtn->isEnabled());
        QVERIFY(exam->timer->isActive());
        QVERIFY(exam->timerWindow && exam->timerWindow->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(exam->time_left_int < 2700, 3000);
        QVERIFY(exam->timerWindow->timerWidget->time_left_int < 2700);

        // the question and its pictures: the null name and the reply that is
        // no picture are skipped, the rest keep their order
        QVERIFY(exam->pageUrl().startsWith(QStringLiteral("kivra-exam://")));
        QCOMPARE(exam->images.size(), 2);
        QCOMPARE(QString::fromUtf8(exam->images.at(1)), second);
        QVERIFY(exam->html.contains(QStringLiteral("<img id=\"img1\" src=\"") + second));
        QVERIFY(!exam->html.contains(QStringLiteral("img2")));
        QVERIFY(!exam->examPage->styleSheet().contains(QStringLiteral("exam-background")));
        QWebEnginePage *page = exam->textQuestionHtmlView->page();
        QCOMPARE(runScript(page, "document.getElementById('soru-metni').textContent").toString(),
                 QStringLiteral("Bir sayı yazdırın."));
        QCOMPARE(runScript(page, "document.images.length").toInt(), 2);
        const auto sentMedia = service->requests(QStringLiteral("/api/v1/user/student/media/ikinci%20resim.png"));
        QCOMPARE(sentMedia.size(), 1);
        QCOMPARE(sentMedia.last()["authorization"].toString(), QStringLiteral("Bearer ali-token"));

        // a click on the second picture in the page opens its zoom window
        runScript(page, "document.getElementById('img1').click()");
        QTRY_COMPARE_WITH_TIMEOUT(examtest::openFrames().size(), 1, 10000);
        examClassic::Frame *frame = examtest::openFrames().first();
        QCOMPARE(frame->val, QString(QChar(0x3401)));
        QCOMPARE(frame->m_titleBar->caption->text(), QStringLiteral("Vize sınavına ait görüntü"));
        QCOMPARE(frame->findChild<examClassic::ImageWidget *>()->label->p.size(), QSize(7, 5));
        runScript(page, "document.getElementById('img1').click()");
        QTest::qWait(200);
        QCOMPARE(examtest::openFrames().size(), 1);

        // the learner's actions go into the exam log, byte for byte
        w->textPad->setText(QStringLiteral("print('merhaba')\r\nprint(2)\r\n"));
        kivra::logfunc(QStringLiteral("Basılan Tuş: ğ"), QString(""), "", w.get());
        kivra::logfunc(QStringLiteral("Eylem: Çalıştır"), QStringLiteral("/tmp/x.py"), "", w.get());
        json first = {{"MachineId", QString::number(machineid::machineId()).toStdString()},
                      {"time", "2021-03-01T09:05:07.123"},
                      {"action", "Basılan Tuş: ğ"},
                      {"totalchars", 28},
                      {"totallines", 3}};
        json next = first;
        next["action"] = "Eylem: Çalıştır";
        next["file"] = "/tmp/x.py";
        const QByteArray log = "[\n" + textrules::jsonDumps(first, 4, textrules::JsonAscii::Raw) + ",\n"
                               + textrules::jsonDumps(next, 4, textrules::JsonAscii::Raw) + "]";
        QCOMPARE(readFile(exam->file_to_write), log);
        QVERIFY(log.contains("\"Basılan Tuş: ğ\""));

        // the send: asked, submitted, told
        boxes.answer(QStringLiteral("Evet")).answer(QStringLiteral("Tamam"));
        exam->sendExamBtn->click();
        QVERIFY(boxes.waitForCount(4));
        QCOMPARE(boxes.text(2), QStringLiteral("Sınavınızı tamamlamak istediğinize emin misiniz?<br/>Bu işlem "
                                               "<b>geri alınamaz.</b> <br/>Şuan <b>sınav sürenizin</b> gittiğini "
                                               "unutmayınız"));
        QCOMPARE(boxes.text(3), QStringLiteral("Sınavınız başarıyla tamamlanmıştır."));
        QCOMPARE(boxes.icon(3), QMessageBox::Information);

        const QString answerPath = QDir::homePath() + QStringLiteral("/Documents/KivraKutu/Vize_2021-03-01 09-05-07.py");
        QCOMPARE(w->textPad->filename, answerPath);
        QCOMPARE(readFile(answerPath), QByteArray("print('merhaba')\r\nprint(2)\r\n"));
        const auto stored = service->rows(QStringLiteral("SELECT * FROM submissions"));
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0]["file_name"].toString(), QStringLiteral("Vize_2021-03-01 09-05-07.py"));
        QCOMPARE(stored[0]["content"].toByteArray(), QByteArray("print('merhaba')\nprint(2)\n"));
        QCOMPARE(stored[0]["log_name"].toString(), QStringLiteral("Vize-2021_03_01-09_05_07.123.json"));
        QCOMPARE(stored[0]["log_content"].toByteArray(), log);
        QCOMPARE(stored[0]["mac_address"].toString(), QStringLiteral("0xa1b2c3d4e5"));
        QVariantMap finish;
        for (const QVariantMap &r : service->requests(kExamsPath))
            if (r["content_type"].toString().startsWith(QStringLiteral("multipart/form-data")))
                finish = r;
        QCOMPARE(finish["authorization"].toString(), QStringLiteral("Bearer ali-token"));
        QCOMPARE(finish["fields"].toString(), QStringLiteral(R"([["mac_address", "0xa1b2c3d4e5"], ["finish_exam_id", "3"]])"));
        const json parts = json::parse(finish["parts"].toString().toStdString());
        QCOMPARE(parts.size(), size_t(4));
        QCOMPARE(parts[2]["name"], json("file"));
        QCOMPARE(parts[2]["filename"], json("Vize_2021-03-01 09-05-07.py"));
        QCOMPARE(parts[2]["content_type"], json("text/x-python"));
        QCOMPARE(parts[3]["name"], json("logs"));
        QCOMPARE(parts[3]["filename"], json("Vize-2021_03_01-09_05_07.123.json"));
        QCOMPARE(parts[3]["content_type"], json("application/json"));

        // everything of the exam goes, and the badge is counted anew
        QVERIFY(w->openExam.isNull());
        QVERIFY(!w->ExamWindow);
        QCOMPARE(w->lbl_exam_text->text(), QStringLiteral("0"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!watch);
        QVERIFY(examtest::openFrames().isEmpty());
        // the log stays, and no more records reach it
        kivra::logfunc(QStringLiteral("Basılan Tuş: a"), QString(""), "", w.get());
        QCOMPARE(readFile(dir->file("Log/Vize-2021_03_01-09_05_07.123.json")), log);
    }

    // The answer is the text of the editor the exam was started in, also
    // once the learner has closed its tab: the main window then has no
    // current editor, and the exam hands in its own.
    void answerOfAClosedTabIsHandedIn()
    {
        QVERIFY(startService(seed(simpleQuestion())));
        ModalAnswerer boxes(10000);
        ExamWindow *exam = openFromPopup(boxes);
        QVERIFY(exam);
        QVERIFY(start(exam, boxes));
        w->textPad->setText(QStringLiteral("print(42)\n"));
        boxes.answer(QStringLiteral("Hayır"));
        w->close(); // the ribbon's "Kapat" on the exam's only tab
        QCOMPARE(w->notebook->count(), 0);
        QVERIFY(!w->textPad);

        boxes.answer(QStringLiteral("Evet")).answer(QStringLiteral("Tamam"));
        exam->sendExamBtn->click();
        QVERIFY(boxes.waitForCount(5));
        QVERIFY2(boxes.problems().isEmpty(), qPrintable(boxes.problems()));
        QCOMPARE(boxes.text(4), QStringLiteral("Sınavınız başarıyla tamamlanmıştır."));
        const auto stored = service->rows(QStringLiteral("SELECT content FROM submissions"));
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0]["content"].toByteArray(), QByteArray("print(42)\n"));
    }

    void pageOverTwoMegabytes()
    {
        QString text;
        for (int i = 0; i < 50000; ++i)
            text += QStringLiteral("<p>Şu satır uzun bir sorunun %1. parçasıdır.</p>").arg(i);
        json question = {{"id", 11},
                         {"question", ("<div id=\"uzun\">" + text + "</div>").toStdString()},
                         {"medias", json::array({{{"file_name", "soru.png"}}})}};
        QVERIFY(startService(seed(question)));
        ModalAnswerer boxes(10000);
        ExamWindow *exam = openFromPopup(boxes);
        QVERIFY(exam);
        const bool started = start(exam, boxes);
        if (!started)
            qWarning() << runScript(exam->textQuestionHtmlView->page(),
                                    "document.readyState + ' ' + typeof QWebChannel + ' ' + typeof qt + ' ' + "
                                    "(typeof func_img0) + ' ' + document.body.innerHTML.length");
        QVERIFY2(started, qPrintable(boxes.problems() + " " + boxes.text() + " " + exam->textQuestionHtmlView->title()
                                     + " " + QString::number(exam->html.size())));
        QVERIFY(exam->html.toUtf8().size() > 2 * 1024 * 1024);
        QWebEnginePage *page = exam->textQuestionHtmlView->page();
        QCOMPARE(runScript(page, "document.getElementById('uzun').children.length").toInt(), 50000);
        QCOMPARE(runScript(page, "document.images.length").toInt(), 1);
    }

    void declinedFailedRefusedAndTimeUp()
    {
        QVERIFY(startService(seed(simpleQuestion())));
        ModalAnswerer boxes(10000);
        ExamWindow *exam = openFromPopup(boxes);
        QVERIFY(exam);
        QPointer<ExamWindow> watch(exam);
        QVERIFY(start(exam, boxes));

        // "Hayır": the countdown goes on from where it stood
        boxes.answer(QStringLiteral("Hayır"));
        exam->sendExamBtn->click();
        QCOMPARE(boxes.count(), 3); // the popup, the start, the finish
        QVERIFY(!exam->sendExam);
        QVERIFY(exam->timer->isActive());
        const int stood = exam->time_left_int;
        QTRY_COMPARE_WITH_TIMEOUT(exam->time_left_int, stood - 1, 3000);
        QVERIFY(service->rows(QStringLiteral("SELECT * FROM submissions")).isEmpty());

        // a reply that is not JSON: told, the window stays, the exam goes on
        QVERIFY(service->failNextReply(500, "<html>hata</html>", kExamsPath, 0, "text/html"));
        boxes.answer(QStringLiteral("Evet")).answer(QStringLiteral("Tamam"));
        exam->sendExamBtn->click();
        QCOMPARE(boxes.count(), 5);
        QVERIFY2(boxes.text(4).startsWith(QStringLiteral("Sınavınız gönderilemedi: sunucunun yanıtı okunamadı.")),
                 qPrintable(boxes.text(4)));
        QCOMPARE(boxes.icon(4), QMessageBox::Critical);
        QVERIFY(exam->isVisible());
        QVERIFY(!exam->sendExam);
        QVERIFY(exam->timer->isActive());
        QCOMPARE(w->ExamWindow.data(), exam);
        QCOMPARE(w->openExam, QStringLiteral("Vize"));

        // a close by the window system that the learner declines: ignored
        boxes.answer(QStringLiteral("Hayır"));
        QCloseEvent close;
        QApplication::sendEvent(exam, &close);
        QVERIFY(!close.isAccepted());
        QVERIFY(exam->isVisible());
        QCOMPARE(w->ExamWindow.data(), exam);

        // the end of the time: submitted without a question; the service
        // refuses, so the windows close with the fixed error text
        QVERIFY(service->failNextReply(200, R"({"ok": false, "description": "Reddedildi"})", kExamsPath));
        boxes.answer(QStringLiteral("Tamam"));
        exam->time_left_int = 2;
        QVERIFY(boxes.waitForCount(7, 8000));
        QCOMPARE(boxes.text(6), QStringLiteral("Bir Hata ile karşılaşıldı. Öğretmeniniz ile iletişime geçiniz"));
        QCOMPARE(boxes.icon(6), QMessageBox::Critical);
        QVERIFY(w->openExam.isNull());
        QVERIFY(!w->ExamWindow);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!watch);
    }

    // The question comes from the service: its page reaches no local file,
    // while the channel script, the page itself and pictures written into
    // it still load.
    void questionPageReachesNoLocalFile()
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString local = dir->file("yerel.png");
        QVERIFY(picture.save(local, "PNG"));
        const QString question = QStringLiteral("<p>Soru</p><img id=\"yerel\" src=\"") + QUrl::fromLocalFile(local).toString()
                                 + QStringLiteral("\"><img id=\"gomulu\" src=\"") + pngUri(20, 10)
                                 + QStringLiteral("\">");
        json q = simpleQuestion();
        q["question"] = question.toStdString();
        QVERIFY(startService(seed(q)));
        ModalAnswerer boxes(10000);
        ExamWindow *exam = openFromPopup(boxes);
        QVERIFY(exam);
        QVERIFY(start(exam, boxes)); // the title comes from the channel's answer
        QWebEnginePage *page = exam->textQuestionHtmlView->page();
        QTRY_VERIFY_WITH_TIMEOUT(runScript(page, "document.getElementById('yerel').complete && "
                                                 "document.getElementById('gomulu').complete && "
                                                 "document.getElementById('img0').complete")
                                     .toBool(),
                                 10000);
        QCOMPARE(runScript(page, "document.getElementById('gomulu').naturalWidth").toInt(), 20);
        QVERIFY(runScript(page, "document.getElementById('img0').naturalWidth").toInt() > 0);
        QCOMPARE(runScript(page, "document.getElementById('yerel').naturalWidth").toInt(), 0);
        // nor can a script read one
        QCOMPARE(runScript(page, "(function () { try { var r = new XMLHttpRequest(); r.open('GET', '"
                                     + QUrl::fromLocalFile(local).toString()
                                     + "', false); r.send(); return r.status; } catch (e) { return -1; } })()")
                     .toInt(),
                 -1);
    }

    // "Hayır" to trying again leaves the exam running without its question;
    // the window then offers the reload itself until the question shows.
    void questionAskedForAgainFromTheWindow()
    {
        QVERIFY(startService(seed(simpleQuestion())));
        ModalAnswerer boxes(10000);
        ExamWindow *exam = openFromPopup(boxes);
        QVERIFY(exam);
        const QString tmpl = dir->file("Data/HtmlExam/classicTemplate.html");
        QVERIFY(QFile::rename(tmpl, tmpl + ".gone"));
        boxes.answer(QStringLiteral("Evet")).answer(QStringLiteral("Hayır"));
        exam->startExamBtn->click();
        QVERIFY(exam->isStarted);
        QCOMPARE(boxes.count(), 3);
        QVERIFY(boxes.text(2).startsWith(QStringLiteral("Sınav sorusu yüklenemedi: sayfa şablonu açılamadı")));
        QVERIFY(exam->reloadQuestionBtn->isVisible());
        QCOMPARE(exam->reloadQuestionBtn->text(), QStringLiteral("Soruyu yeniden yükle"));
        // the time runs on meanwhile
        const int left = exam->time_left_int;
        QTRY_VERIFY_WITH_TIMEOUT(exam->time_left_int < left, 3000);

        // asked again and declined again: the offer stays
        boxes.answer(QStringLiteral("Hayır"));
        QTest::mouseClick(exam->reloadQuestionBtn, Qt::LeftButton);
        QCOMPARE(boxes.count(), 4);
        QVERIFY(exam->reloadQuestionBtn->isVisible());
        QVERIFY(exam->timer->isActive());

        // the template is back: one click shows the question, the offer goes
        QVERIFY(QFile::rename(tmpl + ".gone", tmpl));
        QTest::mouseClick(exam->reloadQuestionBtn, Qt::LeftButton);
        QCOMPARE(boxes.count(), 4);
        QTRY_COMPARE_WITH_TIMEOUT(exam->textQuestionHtmlView->title(), QStringLiteral("Sınav sorusu"), 20000);
        QVERIFY(!exam->reloadQuestionBtn->isVisible());
        QCOMPARE(exam->images.size(), 1);
        // the exam was started once
        QCOMPARE(service->rows(QStringLiteral("SELECT * FROM attempts")).size(), 1);
    }

    void questionLoadedAtTheSecondTry()
    {
        QVERIFY(startService(seed(simpleQuestion())));
        ModalAnswerer boxes(10000);
        ExamWindow *exam = openFromPopup(boxes);
        QVERIFY(exam);
        // the picture's call fails in transport once: asked, tried again
        QVERIFY(service->failNextReply(200, "", QStringLiteral("/api/v1/user/student/media/soru.png"), 6000));
        webclient::setTimeoutMs(1500);
        boxes.answer(QStringLiteral("Evet")).act([](QWidget *box) {
            webclient::setTimeoutMs(15000);
            auto *b = qobject_cast<QMessageBox *>(box);
            for (QAbstractButton *button : b->buttons())
                if (button->text() == QStringLiteral("Evet"))
                    button->click();
        });
        exam->startExamBtn->click();
        QVERIFY(exam->isStarted);
        QCOMPARE(boxes.count(), 3);
        QVERIFY(boxes.text(2).startsWith(QStringLiteral("Sınav sorusu yüklenemedi: soru görselleri indirilemedi.")));
        QTRY_COMPARE_WITH_TIMEOUT(exam->textQuestionHtmlView->title(), QStringLiteral("Sınav sorusu"), 20000);
        QCOMPARE(exam->images.size(), 1);
        // the exam was started once
        QCOMPARE(service->rows(QStringLiteral("SELECT * FROM attempts")).size(), 1);
    }
};

EXAM_TEST_MAIN(TestExamWeb)
#include "tst_exam_web.moc"
