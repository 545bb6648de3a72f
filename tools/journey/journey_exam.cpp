// The online journey's exam: the badge counts the seed's exam, its popup
// lists it, a row opens the exam window; a start with more than one tab is
// refused until the learner closes the extra tabs; the started exam shows
// both questions and the image, a click on the image in the page opens the
// zoom window, the learner's keys go into the exam log, and the exam is
// handed in.
#include "journey_online.h"
#include "journey_online_steps.h"

#include "Components/ExamProcesses/examwindow.h"
#include "Components/ExamProcesses/imagezoom.h"
#include "Components/ExamProcesses/timerwindow.h"
#include "Components/LoginProcesses/userlabel.h"
#include "codeeditor.h"
#include "kivra.h"
#include "tabwidget.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>
#include <memory>
#include <nlohmann/json.hpp>

namespace journey {
namespace online {

namespace {

// Runs a script in the page and waits for its value.
QVariant pageValue(QWebEnginePage *page, const QString &script, const QString &what)
{
    // Both values are shared with the callback, which holds its own references, so a reply that
    // comes after the wait below has given up still writes to live memory.
    auto result = std::make_shared<QVariant>();
    auto done = std::make_shared<bool>(false);
    // The call returns at once and the page answers later through the event loop, so the value may
    // be read only after the wait has seen the flag.
    page->runJavaScript(script, [result, done](const QVariant &v) {
        *result = v;
        *done = true;
    });
    waitUntil([done] { return *done; }, 10000, what + QStringLiteral(": sayfa yanıt vermedi"));
    return *result;
}

// Looks the zoom windows up anew on each call, so it can be polled before one exists. Hidden ones
// are left out: an empty list means that none is on screen. The pointers are not owned and hold
// only as long as the windows live.
QList<examClassic::Frame *> openFrames()
{
    QList<examClassic::Frame *> out;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (auto *frame = qobject_cast<examClassic::Frame *>(t))
            if (frame->isVisible())
                out << frame;
    return out;
}

// The names the exam log gives the keys of `text`, in order.
QStringList keyNames(const QString &text)
{
    // One entry for each character, so the list can be compared with the log's records one to one:
    // "a b" gives "a", "SPC", "b".
    QStringList out;
    for (const QChar ch : text)
        out << (ch == QLatin1Char(' ') ? QStringLiteral("SPC") : QString(ch));
    return out;
}

} // namespace

// Needs a signed-in main window whose badge already counts one exam and whose notebook holds at
// least two tabs, because the first start is meant to be refused. Each box is registered before
// the click that brings it up, and its text is checked after the wait. At the end one tab is left,
// no exam is open and the badge says "0".
void stepExam(Driver &d, kivra::MainWindow *w, int number)
{
    d.beginStep(number,
                QStringLiteral("sınav: rozet sınavı sayar, liste gösterir; fazla sekmeyle başlatılmaz; iki soru ve "
                               "resmi görünür, resme tıklayınca büyütme penceresi açılır; basılan tuşlar sınav "
                               "günlüğüne yazılır; sınav teslim edilir"),
                120000);
    require(w->lbl_exam_text->text() == QLatin1String("1")
                && w->examImage == QLatin1String(":/icon/images/exam_number.png"),
            QStringLiteral("sınav rozeti tek sınavı saymıyor: %1").arg(shown(w->lbl_exam_text->text())));
    QWidget *header = w->lbl_exam->parentWidget();
    d.guideShot(QStringLiteral("sinav_rozeti"), header ? header : static_cast<QWidget *>(w->lbl_exam));

    // The popup under the badge; a click on the row opens the exam window.
    struct Popup {
        QStringList names;
        QString title;
        bool finished = false;
    };
    // The handler only records what it sees here; the checks follow after the wait, when the popup
    // is closed again.
    auto p = std::make_shared<Popup>();
    // The test reads the popup's pointer when it is called, not here, so the popup may be created
    // after this registration.
    auto popup = d.expect(
        QStringLiteral("sınav listesi"), [w](QWidget *m) { return m == w->examWindow.data(); },
        [&d, p, w](QWidget *m) {
            QListWidget *list = w->lw_exams;
            if (w->lbl_title_exam)
                p->title = w->lbl_title_exam->text();
            // The names come from the data stored with each row, not from its visible text.
            // Without a list the loop does not run, and the empty result fails the comparison
            // below.
            for (int i = 0; list && i < list->count(); ++i)
                p->names << list->item(i)->data(Qt::UserRole).toString();
            d.guideShot(QStringLiteral("sinav_listesi"), m);
            // The row is clicked only when it is the only one. With none or several the popup just
            // closes, and the comparison below reports the names that were listed.
            if (list && list->count() == 1)
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  list->visualItemRect(list->item(0)).center());
            m->close();
            p->finished = true;
        });
    click(w->lbl_exam, QStringLiteral("sınav rozeti"));
    waitUntil([&] { return popup->seen && p->finished; }, 20000, QStringLiteral("sınav rozeti sınav listesini açmadı"));
    require(p->title == QStringLiteral("Sınavlarınız"), QStringLiteral("sınav listesinin başlığı başka: %1").arg(shown(p->title)));
    require(p->names == QStringList{examName()},
            QStringLiteral("sınav listesi başka: %1").arg(p->names.join(QStringLiteral(", "))));
    // ExamWindow with a capital letter is the exam itself; examWindow, matched above, is the popup
    // with the list.
    waitUntil([&] { return w->ExamWindow && w->ExamWindow->isVisible(); }, 10000,
              QStringLiteral("listedeki sınava tıklamak sınav penceresini açmadı"));
    // The guarded pointer turns null when the window is deleted, which the waits below test for; a
    // plain pointer would dangle after the hand-in.
    QPointer<examClassic::ExamWindow> exam = w->ExamWindow;
    require(w->openExam == examName(), QStringLiteral("açık sınav başka: %1").arg(shown(w->openExam)));
    d.guideShot(QStringLiteral("sinav_penceresi"), exam);

    // More than one tab: the start is refused and nothing starts.
    require(w->notebook->count() > 1, QStringLiteral("sınavdan önce birden çok sekme bekleniyordu"));
    // Both expectations accept any message box, so they are registered in the order the boxes
    // appear: first the question, then the refusal. The two texts checked below show that each got
    // its own box.
    auto ask = expectButton(d, QStringLiteral("sınavı başlatma sorusu"), QStringLiteral("Evet"));
    auto refused = expectOkBox(d, QStringLiteral("fazla sekme uyarısı"), QStringLiteral("sinav_sekme_uyarisi"));
    click(exam->startExamBtn, QStringLiteral("\"Sınavı Başlat\" düğmesi"));
    waitUntil([&] { return refused->seen; }, 10000, QStringLiteral("fazla sekmeyle başlatmak uyarı vermedi"));
    require(ask->seen && ask->text.contains(examName()),
            QStringLiteral("sınavı başlatma sorusu başka: %1").arg(boxSaid(ask)));
    require(refused->text == QStringLiteral("Sadece 1 adet boş kod editörü açmış olmanız ve sınavınız bitene kadar "
                                            "kapatmamanız gerekmektedir."),
            QStringLiteral("fazla sekme uyarısı başka: %1").arg(boxSaid(refused)));
    require(!exam->isStarted, QStringLiteral("fazla sekmeyle sınav başladı"));

    // The learner closes the extra tabs with their close buttons.
    while (w->notebook->count() > 1) {
        // The index of the last tab is also the count expected after it is closed: with 3 tabs,
        // tab 2 is closed and the wait is for a count of 2. Waiting each time keeps the next index
        // valid.
        const int last = w->notebook->count() - 1;
        QWidget *close = w->notebook->tabBar()->tabButton(last, QTabBar::RightSide);
        click(close, QStringLiteral("sekmenin kapatma düğmesi"));
        waitUntil([&] { return w->notebook->count() == last; }, 5000, QStringLiteral("sekme kapanmadı"));
    }
    // The refusal asked for a single empty editor, so the tab that is left must have no text
    // before the second start.
    waitUntil([&] { return w->textPad && w->textPad->text().isEmpty(); }, 5000,
              QStringLiteral("kalan sekme boş değil"));
    kivra::CodeEditor *editor = w->textPad;

    auto ask2 = expectButton(d, QStringLiteral("sınavı başlatma sorusu"), QStringLiteral("Evet"),
                             QStringLiteral("sinav_baslat_sorusu"));
    click(exam->startExamBtn, QStringLiteral("\"Sınavı Başlat\" düğmesi"));
    // The window is tested again on every poll, because it could go away while the event loop
    // runs.
    waitUntil([&] { return exam && exam->isStarted; }, 30000, QStringLiteral("sınav başlamadı"));
    require(ask2->seen, QStringLiteral("sınavı başlatmadan önce sorulmadı"));
    // A started exam does not yet mean a loaded page. The title is the sign that the document is
    // there, and the scripts below need it.
    waitUntil([&] { return exam && exam->textQuestionHtmlView->title() == QStringLiteral("Sınav sorusu"); }, 30000,
              QStringLiteral("sınav sorusunun sayfası yüklenmedi"));
    require(exam->timerWindow && exam->timerWindow->isVisible(), QStringLiteral("sınavın kalan süre penceresi yok"));
    require(!exam->startExamBtn->isEnabled() && exam->sendExamBtn->isEnabled(),
            QStringLiteral("başlayan sınavın düğmeleri yanlış"));
    // The path is copied while the window exists; the file itself is read only after the answer
    // has been typed.
    const QString examLog = exam->file_to_write;
    require(QFileInfo::exists(examLog), QStringLiteral("sınav günlüğü oluşturulmadı: %1").arg(examLog));

    // Both questions and the image in the page.
    QWebEnginePage *page = exam->textQuestionHtmlView->page();
    const QString body = pageValue(page, QStringLiteral("document.body.innerText"), QStringLiteral("soru metni")).toString();
    for (const QString &phrase : examQuestionPhrases())
        require(body.contains(phrase), QStringLiteral("sayfada soru yok (%1): %2").arg(phrase, shown(body.left(400))));
    // The picture is counted twice, once in the window's own list and once in the page, so one
    // that was received but not shown is noticed.
    require(exam->images.size() == 1, QStringLiteral("soru resimleri %1, beklenen 1").arg(exam->images.size()));
    const int shownImages = pageValue(page, QStringLiteral("document.images.length"), QStringLiteral("resim")).toInt();
    require(shownImages == 1, QStringLiteral("sayfada %1 resim var, beklenen 1").arg(shownImages));
    // The picture has loaded before it is photographed or clicked.
    waitUntil([&] {
        return pageValue(page, QStringLiteral("document.getElementById('img0').complete"), QStringLiteral("resim"))
            .toBool();
    }, 10000, QStringLiteral("soru resmi yüklenmedi"));
    d.guideShot(QStringLiteral("sinav_sorusu"), exam);

    // A click on the image opens its zoom window.
    const QVariantList box = pageValue(page,
                                       QStringLiteral("(function(){var r=document.getElementById('img0')"
                                                      ".getBoundingClientRect();return [r.left,r.top,r.width,r.height];})()"),
                                       QStringLiteral("resmin yeri"))
                                 .toList();
    // The size test comes first because a script without a usable result gives an empty list, and
    // at() must not go past its end. A width of 0 means there is nothing to click.
    require(box.size() == 4 && box.at(2).toDouble() > 0, QStringLiteral("resmin sayfadaki yeri okunamadı"));
    // The middle of the picture: left 20, top 100, width 300 and height 200 give the point (170,
    // 200). The page's coordinates are used unscaled, which fits the widget as long as the page is
    // not zoomed.
    const QPoint at(int(box.at(0).toDouble() + box.at(2).toDouble() / 2),
                    int(box.at(1).toDouble() + box.at(3).toDouble() / 2));
    // The web view passes its input to an inner widget, its focus proxy; mouse events sent to the
    // view itself would not reach the page.
    QWidget *surface = exam->textQuestionHtmlView->focusProxy();
    require(surface != nullptr, QStringLiteral("sınav sayfasının tıklanacak yüzeyi yok"));
    QTest::mouseMove(surface, at);
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, at);
    waitUntil([] { return openFrames().size() == 1; }, 10000, QStringLiteral("resme tıklamak büyütme penceresini açmadı"));
    examClassic::Frame *frame = openFrames().first();
    require(frame->m_titleBar->caption->text() == examName() + QStringLiteral(" sınavına ait görüntü"),
            QStringLiteral("büyütme penceresinin başlığı başka: %1").arg(shown(frame->m_titleBar->caption->text())));
    d.guideShot(QStringLiteral("sinav_resim"), frame);

    // The learner's keys go into the exam log, one record each.
    focusEditor(editor);
    typeText(editor, examAnswer());
    // Checked before the log is read, so that keys lost on the way to the editor are not mistaken
    // for keys missing in the log.
    require(editor->text() == examAnswer(), QStringLiteral("yazılan cevap düzenleyicide başka: %1").arg(shown(editor->text())));
    QStringList keys;
    try {
        // The log is read while the exam is still running, so it has to be complete JSON at this
        // moment and not only after the hand-in. An empty or half-written file makes the parser
        // throw, which becomes a failed step below.
        const auto records = nlohmann::ordered_json::parse(fileBytes(examLog).toStdString());
        // Records of another shape are passed over. The key is looked for before it is read,
        // because reading a missing key of a constant object is undefined.
        for (const auto &r : records)
            if (r.is_object() && r.contains("action") && r["action"].is_string()) {
                const QString action = QString::fromStdString(r["action"].get<std::string>());
                // The prefix is 13 characters long with its final space, counted in characters and
                // not in UTF-8 bytes, so "Basılan Tuş: SPC" leaves "SPC".
                if (action.startsWith(QStringLiteral("Basılan Tuş: ")))
                    keys << action.mid(13);
            }
    } catch (const std::exception &e) {
        fail(QStringLiteral("sınav günlüğü JSON değil: %1").arg(QString::fromUtf8(e.what())));
    }
    // The key that gave the editor its focus came before; the answer's keys
    // are the log's last ones.
    const QStringList wanted = keyNames(examAnswer());
    // With 40 logged keys and 38 wanted ones the comparison starts at key 2. The size test in
    // front keeps that start from becoming negative.
    require(keys.size() >= wanted.size() && keys.mid(keys.size() - wanted.size()) == wanted,
            QStringLiteral("sınav günlüğündeki tuşlar başka: %1").arg(keys.join(QLatin1Char(' '))));

    // Handed in.
    auto sure = expectButton(d, QStringLiteral("teslim sorusu"), QStringLiteral("Evet"), QStringLiteral("sinav_teslim_sorusu"));
    auto handed = expectOkBox(d, QStringLiteral("teslimin sonucu"), QStringLiteral("sinav_teslim_edildi"));
    // The answer was typed in the main window, so the exam window is made active again before its
    // button is clicked.
    exam->activateWindow();
    click(exam->sendExamBtn, QStringLiteral("\"Sınavı Gönder\" düğmesi"));
    waitUntil([&] { return handed->seen; }, 30000, QStringLiteral("teslimin sonucu bildirilmedi"));
    require(sure->seen && sure->text.startsWith(QStringLiteral("Sınavınızı tamamlamak istediğinize emin misiniz?")),
            QStringLiteral("teslim sorusu başka: %1").arg(boxSaid(sure)));
    require(handed->text == QStringLiteral("Sınavınız başarıyla tamamlanmıştır."),
            QStringLiteral("teslimin sonucu başka: %1").arg(boxSaid(handed)));
    // A deleted window and a hidden one both count as closed.
    waitUntil([&] { return !exam || !exam->isVisible(); }, 5000, QStringLiteral("teslimden sonra sınav penceresi açık"));
    waitUntil([] { return openFrames().isEmpty(); }, 5000, QStringLiteral("teslimden sonra büyütme penceresi açık"));
    require(w->openExam.isNull(), QStringLiteral("teslimden sonra sınav açık görünüyor"));
    // After the hand-in the badge keeps a number, "0"; it is empty only in the signed-out form.
    require(w->lbl_exam_text->text() == QLatin1String("0"),
            QStringLiteral("teslimden sonra rozet %1 diyor").arg(shown(w->lbl_exam_text->text())));
    const QString answerPath = w->textPad->filename;
    // The bytes are compared, so an added line end or another encoding would fail as well.
    require(QFileInfo(answerPath).fileName().startsWith(examName() + QLatin1Char('_'))
                && fileBytes(answerPath) == examAnswer().toUtf8(),
            QStringLiteral("cevap dosyası başka: %1").arg(shown(answerPath)));
    d.endStep(QStringLiteral("sinav"));
}

} // namespace online
} // namespace journey
