// The online journey's cloud steps: the learner's program goes up to the
// cloud through the upload window (a name typed there; a server error page
// and a late reply on the way), comes back down over
// a local copy the learner changed in the meantime (the program asks first:
// "Hayır" keeps the local copy, "Evet" replaces it), opens in a new tab, is
// deleted from the cloud, and goes to the teacher.
#include "journey_online.h"
#include "journey_online_steps.h"

#include "Components/LoginProcesses/cloudfolder.h"
#include "Components/LoginProcesses/fileswindow.h"
#include "Components/LoginProcesses/fileuploadwindow.h"
#include "codeeditor.h"
#include "kivra.h"
#include "tabwidget.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace journey {

// journey_steps.cpp
void typeLines(QsciScintilla *editor, const QStringList &lines, bool lastReturn);

namespace online {

namespace {

// Texts of the rows from top to bottom; an empty list gives an empty result, so callers can
// compare content and order in one go.
QStringList rowsOf(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Clicks the row of `name` in the cloud list; false when there is none.
bool clickRow(QListWidget *list, const QString &name)
{
    // The text must match exactly, and with duplicate names the topmost row is the one clicked.
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == name) {
            // visualItemRect gives viewport coordinates, so a row scrolled out of view would have
            // its centre outside the viewport and the click would miss it.
            list->scrollToItem(list->item(i));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->visualItemRect(list->item(i)).center());
            // Finding the row is not enough: the result is true only if the click really made it
            // the current row. Callers press a button of the window next, and that button needs a
            // selection.
            return list->currentRow() == i;
        }
    return false;
}

// The cloud folder on this computer. An empty result ends the journey with the reason that
// userFolder put into `why`, so callers need no check of their own. They append a file name
// directly, so the folder has to end with a separator.
QString userFolderOrFail()
{
    QString why;
    const QString folder = cloudfolder::userFolder(&why);
    require(!folder.isEmpty(), QStringLiteral("KivraKutu klasörü hazırlanamadı: ") + why);
    return folder;
}

} // namespace

// Most of the work happens in the answer given to expect(), which the driver's watch starts once
// the upload window shows. The answer only records what it saw in a shared Upload; the checks
// follow here after the window has gone, so a failure is reported outside the window's own
// handling.
void stepCloudUpload(Driver &d, kivra::MainWindow *w, int number)
{
    // The limit covers the whole step and the driver's watch enforces it inside modal loops too.
    // The waits for the tab, the window and the three tries may take 5 + 10 + 90 = 105 s, which
    // leaves 15 s for the rest.
    d.beginStep(number,
                QStringLiteral("buluta yüklemek: yeni sekmede yazılan program, yükleme penceresinde verilen adla "
                               "KivraKutu'ya kaydedilir ve eylem günlüğüyle buluta gider; önce HTML sayfalı 500, "
                               "sonra zaman aşımı (Türkçe ileti, pencere ve program yerinde)"),
                120000);
    // The count and the editor pointer are both taken before the click. The wait below needs one
    // tab more and a different current editor, so a tab that opens without coming to the front
    // does not pass.
    const int tabsBefore = w->notebook->count();
    kivra::CodeEditor *before = w->textPad;
    clickRibbon(w, QStringLiteral("Yeni"));
    waitUntil([&] { return w->notebook->count() == tabsBefore + 1 && w->textPad && w->textPad != before; }, 5000,
              QStringLiteral("\"Yeni\" yeni bir sekme açmadı"));
    kivra::CodeEditor *editor = w->textPad;
    focusEditor(editor);
    // No Return after the last line, so the text can equal cloudProgram() exactly. The next step
    // relies on this when it appends a line of its own.
    typeLines(editor, cloudProgramLines(), false);
    require(editor->text() == cloudProgram(),
            QStringLiteral("yazılan program düzenleyicide başka: %1").arg(shown(editor->text())));
    const QString path = userFolderOrFail() + cloudFileName();
    // A file left from before would make the later comparison of its bytes meaningless, as it
    // could pass without the upload window saving anything.
    require(!QFileInfo::exists(path), QStringLiteral("%1 yüklemeden önce var").arg(path));
    // The action log of this start is on disk by now (the keys went into it),
    // so the upload carries it.
    require(QFileInfo::exists(w->log), QStringLiteral("eylem günlüğü yüklemeden önce yok: %1").arg(w->log));

    // The test made the stand-in answer the first upload with a server error
    // page and the second later than the client waits: each time the
    // learner is told in Turkish, the window stays with the name, the new
    // file keeps the program, and "Tamam" once more tries again.
    struct Upload {
        // Empty until the answer reaches the try in question, which is why the checks below test
        // these pointers before they read through them.
        std::shared_ptr<Expected> html, late, done;
        QString typed;
        // All start as false, so a stage that is never reached counts as failed.
        bool keptAfterHtml = false, keptAfterLate = false, closed = false, finished = false;
        qint64 lateMs = 0;
        QElapsedTimer sinceLate;
    };
    // Shared because both this function and the queued answer hold it; the answer runs later from
    // a timer.
    auto u = std::make_shared<Upload>();
    // Queued before the ribbon click, because the click may not return until the window is closed.
    // Code after it would then be too late to answer the window.
    auto window = d.expect(
        QStringLiteral("yükleme penceresi"), [](QWidget *m) { return qobject_cast<fileUploadWindow *>(m) != nullptr; },
        [&d, u, editor, path](QWidget *m) {
            auto *up = qobject_cast<fileUploadWindow *>(m);
            QTest::mouseClick(up->inputName, Qt::LeftButton);
            typeText(up->inputName, cloudTypedName());
            u->typed = up->inputName->text();
            d.guideShot(QStringLiteral("bulut_yukle"), up);
            // Evaluated anew at each call, after the first and after the second failed try. It
            // compares the file in the folder as well, since the window saves the program locally
            // even when the cloud refuses it.
            auto kept = [up, editor, path] {
                return up->isVisible() && up->inputName->text() == cloudTypedName() && editor->text() == cloudProgram()
                       && fileBytes(path) == cloudProgram().toUtf8();
            };
            // The message box must be expected before the button is pressed: the box appears while
            // the click is being handled. With no matching expectation the watch would take it for
            // a stray box and fail after 5 s.
            u->html = expectOkBox(d, QStringLiteral("sunucu hatası iletisi"), QStringLiteral("bulut_sunucu_hatasi"));
            QTest::mouseClick(up->button, Qt::LeftButton);
            u->keptAfterHtml = kept();
            u->late = expectOkBox(d, QStringLiteral("zaman aşımı iletisi"));
            // Started right before the click to measure the client's wait. It is never restarted,
            // so the end of the step can also use it to tell how long ago the late request went
            // out.
            u->sinceLate.start();
            QTest::mouseClick(up->button, Qt::LeftButton);
            u->lateMs = u->sinceLate.elapsed();
            u->keptAfterLate = kept();
            u->done = expectOkBox(d, QStringLiteral("yüklemenin sonucu"), QStringLiteral("bulut_yuklendi"));
            QTest::mouseClick(up->button, Qt::LeftButton);
            // Sampled before the fallback below closes the window, otherwise a window that wrongly
            // stayed open would look as if it had closed itself.
            u->closed = !up->isVisible();
            // Closes a window that is still open, so that the step goes on to the check with the
            // exact reason instead of running into the general timeout.
            if (up->isVisible())
                up->reject();
            u->finished = true;
        });
    clickRibbon(w, QStringLiteral("Buluta Gönder"));
    // `seen` is set by the watch before the answer starts, so this wait only proves that the
    // window opened. The end of the three tries is the separate wait on `finished`.
    waitUntil([&] { return window->seen; }, 10000, QStringLiteral("\"Buluta Gönder\" yükleme penceresini açmadı"));
    waitUntil([&] { return u->finished; }, 90000, QStringLiteral("yükleme penceresi kapanmadı"));
    require(window->title == QStringLiteral("Bulut Yöneticisi"),
            QStringLiteral("yükleme penceresinin başlığı başka: %1").arg(shown(window->title)));
    require(u->typed == cloudTypedName(), QStringLiteral("ad alanına yazılan başka: %1").arg(shown(u->typed)));
    require(u->html && u->html->seen, QStringLiteral("sunucu hatasında ileti gösterilmedi"));
    // The learner must get a plain sentence; a message that mentions JSON would be the parser's
    // own error showing through.
    require(u->html->text.startsWith(QStringLiteral("Sunucunun yanıtı okunamadı"))
                && !u->html->text.contains(QLatin1String("json"), Qt::CaseInsensitive),
            QStringLiteral("HTML sayfalı 500 yanıtının iletisi başka: %1").arg(boxSaid(u->html)));
    require(u->keptAfterHtml, QStringLiteral("sunucu hatasından sonra pencere, ad, program ya da KivraKutu'daki dosya "
                                             "yerinde değil"));
    require(u->late && u->late->seen && u->late->text.startsWith(QStringLiteral("Zaman aşımı")),
            QStringLiteral("geç gelen yanıtın iletisi başka: %1").arg(u->late ? boxSaid(u->late) : QString()));
    // The time tells who ended the wait. Up to a second short of the client's limit is accepted,
    // but the message must come before lateReplyMs, or it could have been caused by the late reply
    // itself.
    require(u->lateMs >= clientTimeoutMs - 1000 && u->lateMs < lateReplyMs,
            QStringLiteral("zaman aşımı %1 ms sonra bildirildi").arg(u->lateMs));
    require(u->keptAfterLate, QStringLiteral("zaman aşımından sonra pencere, ad, program ya da KivraKutu'daki dosya "
                                             "yerinde değil"));
    require(u->done && u->done->seen, QStringLiteral("üçüncü denemede yüklemenin sonucu bildirilmedi"));
    // By the third try the window's new file exists: the message of a file
    // that is uploaded again.
    require(u->done->text == QStringLiteral("<b>Başarılı!<br></b>") + cloudFileName()
                                 + QStringLiteral(" adlı dosya Buluta yüklendi"),
            QStringLiteral("yüklemenin sonucu başka: %1").arg(boxSaid(u->done)));
    require(u->closed, QStringLiteral("başarılı yüklemeden sonra yükleme penceresi açık kaldı"));
    // The stand-in still does the late try's upload once its delay is over;
    // the next step's list and delete come after that.
    const qint64 left = lateReplyMs + 1000 - u->sinceLate.elapsed();
    // If the third try ended 2000 ms before lateReplyMs had passed, 3000 ms are left to wait; if
    // more than lateReplyMs + 1000 has passed, the value is negative and there is no wait. qWait
    // keeps the event loop running meanwhile.
    if (left > 0)
        QTest::qWait(int(left));
    // The same editor must have taken on the new path: the upload gives the unsaved tab its file
    // and does not open another one. The next step reads its path from here.
    require(w->textPad == editor && editor->filename == path,
            QStringLiteral("sekme yüklenen dosyayı göstermiyor: %1").arg(shown(editor->filename)));
    require(w->notebook->tabText(w->notebook->currentIndex()) == cloudFileName(),
            QStringLiteral("sekmenin adı başka: %1").arg(shown(w->notebook->tabText(w->notebook->currentIndex()))));
    // Compared as bytes, so changed line ends or another encoding fail even where the text would
    // look the same.
    require(fileBytes(path) == cloudProgram().toUtf8(),
            QStringLiteral("KivraKutu'daki dosya başka: %1").arg(shown(QString::fromUtf8(fileBytes(path)))));
    require(editor->text() == cloudProgram(), QStringLiteral("yükleme düzenleyicideki programı değiştirdi"));
    d.endStep(QStringLiteral("bulut_yukle"));
}

// Has to follow stepCloudUpload: the current tab must hold the uploaded program and the cloud must
// hold that one file. The local copy is made different first, so that the bytes on disk show which
// answer to the overwrite question took effect.
void stepCloudFiles(Driver &d, kivra::MainWindow *w, int number)
{
    // The single waits below add up to more than these 90 s. Each one limits its own action, while
    // this limit may end the step earlier if several of them are slow.
    d.beginStep(number,
                QStringLiteral("buluttaki dosyalar: liste; değişen yerel kopyanın üzerine indirmeden önce sorulur "
                               "(\"Hayır\" korur, \"Evet\" değiştirir); indirilen dosya açılır; buluttan silinir; "
                               "öğretmene gönderilir"),
                90000);
    kivra::CodeEditor *editor = w->textPad;
    const QString path = editor->filename;
    require(!path.isEmpty(), QStringLiteral("yüklenen programın sekmesi dosyasız"));
    // The learner goes on with the local copy and saves it.
    focusEditor(editor);
    // The click that gives the focus also places the caret, so it is moved to the end of the text
    // before typing.
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    // The empty first entry supplies the Return after the program's last line, which was typed
    // without one.
    typeLines(editor, {QString(), cloudLocalLine()}, false);
    const QString local = cloudProgram() + QLatin1Char('\n') + cloudLocalLine();
    require(editor->text() == local, QStringLiteral("eklenen satır düzenleyicide başka: %1").arg(shown(editor->text())));
    clickRibbon(w, QStringLiteral("Kaydet"));
    // The file is polled because the save may finish after the click returns. The download must
    // not start before the changed copy is on disk, or there would be nothing to protect.
    waitUntil([&] { return fileBytes(path) == local.toUtf8(); }, 5000,
              QStringLiteral("\"Kaydet\" değişen programı dosyasına yazmadı"));

    // The list, the download over the changed copy.
    struct Files {
        QStringList rows;
        bool selected = false;
        std::shared_ptr<Expected> askNo, cancelled, askYes, written;
        QByteArray afterNo;
        bool closed = false, finished = false;
    };
    auto f = std::make_shared<Files>();
    // Taken before the download, so the tab it opens can be recognised as exactly one more.
    const int tabsBefore = w->notebook->count();
    auto list = d.expect(
        QStringLiteral("buluttaki dosyaların listesi"),
        [](QWidget *m) { return qobject_cast<FilesWindow *>(m) != nullptr; },
        [&d, f, path](QWidget *m) {
            auto *fw = qobject_cast<FilesWindow *>(m);
            f->rows = rowsOf(fw->list);
            f->selected = clickRow(fw->list, cloudFileName());
            d.guideShot(QStringLiteral("bulut_dosyalar"), fw);
            // With no row to work on, the window is closed and `finished` set at once, so the
            // checks below can report the cause without waiting out the time limit.
            if (!f->selected) {
                fw->reject();
                f->finished = true;
                return;
            }
            // One click brings two boxes, the question and then the notice of the cancelled
            // download, so both are queued first. The watch goes through the queue in order and
            // drops an expectation once it has matched.
            f->askNo = expectButton(d, QStringLiteral("üzerine yazma sorusu"), QStringLiteral("Hayır"),
                                    QStringLiteral("uzerine_yazma"));
            f->cancelled = expectOkBox(d, QStringLiteral("indirmenin iptali"));
            QTest::mouseClick(fw->buttonOpen, Qt::LeftButton);
            // Read between the two downloads, as the second one replaces the file and the proof
            // that "Hayır" kept it would be gone.
            f->afterNo = fileBytes(path);
            // The row is not clicked again: the second download relies on the selection surviving
            // the cancelled one.
            f->askYes = expectButton(d, QStringLiteral("üzerine yazma sorusu"), QStringLiteral("Evet"));
            f->written = expectOkBox(d, QStringLiteral("indirmenin sonucu"), QStringLiteral("indirildi"));
            QTest::mouseClick(fw->buttonOpen, Qt::LeftButton);
            f->closed = !fw->isVisible();
            if (fw->isVisible())
                fw->reject();
            f->finished = true;
        });
    clickRibbon(w, QStringLiteral("Buluttan İndir"));
    waitUntil([&] { return list->seen; }, 20000, QStringLiteral("\"Buluttan İndir\" dosya listesini açmadı"));
    waitUntil([&] { return f->finished; }, 40000, QStringLiteral("dosya listesi kapanmadı"));
    // The whole list is compared, so a leftover file or a duplicate row fails too.
    require(f->rows == QStringList{cloudFileName()},
            QStringLiteral("buluttaki dosyaların listesi başka: %1").arg(f->rows.join(QStringLiteral(", "))));
    // Must stay ahead of the checks below: `cancelled` and `written` are used there without a null
    // test, and they are set only when the row was selected. A failed require never returns.
    require(f->selected, QStringLiteral("listede %1 seçilemedi").arg(cloudFileName()));
    require(f->askNo && f->askNo->seen, QStringLiteral("var olan dosyanın üzerine yazmadan önce sorulmadı"));
    require(f->askNo->text.startsWith(QStringLiteral("Kivrakutunuzda ") + cloudFileName()
                                      + QStringLiteral(" adlı bir dosya zaten var.")),
            QStringLiteral("üzerine yazma sorusu başka: %1").arg(boxSaid(f->askNo)));
    require(f->cancelled->seen && f->cancelled->text == QStringLiteral("İndirme iptal edildi."),
            QStringLiteral("\"Hayır\"dan sonraki ileti başka: %1").arg(boxSaid(f->cancelled)));
    require(f->afterNo == local.toUtf8(), QStringLiteral("\"Hayır\" denince de yerel kopyanın üzerine yazıldı"));
    require(f->askYes && f->askYes->seen, QStringLiteral("ikinci indirmede üzerine yazma sorulmadı"));
    require(f->written->seen
                && f->written->text == QStringLiteral("<b>İndirme Başarılı<br></b>Buluttan indirilen \"")
                                           + cloudFileName() + QStringLiteral("\" dosyası KivraKutunuza kaydedildi"),
            QStringLiteral("indirmenin sonucu başka: %1").arg(boxSaid(f->written)));
    require(f->closed, QStringLiteral("indirmeden sonra dosya listesi açık kaldı"));
    // The file is back to the uploaded text, without the line added locally, which shows that
    // "Evet" really replaced it.
    require(fileBytes(path) == cloudProgram().toUtf8(),
            QStringLiteral("indirilen dosya buluttaki program değil: %1").arg(shown(QString::fromUtf8(fileBytes(path)))));
    // The download has to open a tab of its own; loading the file into the old tab would leave the
    // count and the current editor unchanged.
    waitUntil([&] { return w->notebook->count() == tabsBefore + 1 && w->textPad != editor; }, 5000,
              QStringLiteral("indirilen dosya yeni bir sekmede açılmadı"));
    require(w->textPad->filename == path && w->textPad->text() == cloudProgram(),
            QStringLiteral("açılan sekme indirilen dosyayı göstermiyor: %1 %2")
                .arg(shown(w->textPad->filename), shown(w->textPad->text())));
    d.guideShot(QStringLiteral("indirilen_sekme"), w->notebook);

    // Deleted from the cloud: the list empties and closes itself.
    struct Removal {
        std::shared_ptr<Expected> ask, done;
        // -1 means not counted yet, so 0 can only come from a list that was really read and found
        // empty.
        int rowsAfter = -1;
        bool selected = false, closed = false, finished = false;
    };
    auto r = std::make_shared<Removal>();
    // The first expectation left the queue when it matched, so the second opening of the list
    // needs its own.
    auto again = d.expect(
        QStringLiteral("buluttaki dosyaların listesi"),
        [](QWidget *m) { return qobject_cast<FilesWindow *>(m) != nullptr; },
        [&d, r](QWidget *m) {
            auto *fw = qobject_cast<FilesWindow *>(m);
            r->selected = clickRow(fw->list, cloudFileName());
            if (!r->selected) {
                fw->reject();
                r->finished = true;
                return;
            }
            r->ask = expectButton(d, QStringLiteral("silme sorusu"), QStringLiteral("Evet"), QStringLiteral("silme_sorusu"));
            r->done = expectOkBox(d, QStringLiteral("silmenin sonucu"));
            QTest::mouseClick(fw->buttonDel, Qt::LeftButton);
            // The row count and the visibility are both read before the fallback closes the
            // window, so they show what the deletion itself did.
            r->rowsAfter = fw->list->count();
            r->closed = !fw->isVisible();
            if (fw->isVisible())
                fw->reject();
            r->finished = true;
        });
    clickRibbon(w, QStringLiteral("Buluttan İndir"));
    waitUntil([&] { return again->seen; }, 20000, QStringLiteral("\"Buluttan İndir\" dosya listesini yeniden açmadı"));
    waitUntil([&] { return r->finished; }, 30000, QStringLiteral("silmeden sonra dosya listesi kapanmadı"));
    require(r->selected, QStringLiteral("silmek için %1 seçilemedi").arg(cloudFileName()));
    require(r->ask && r->ask->seen && r->ask->text == QStringLiteral("Dosyayı silmek istediğinize emin misiniz?"),
            QStringLiteral("silme sorusu başka: %1").arg(r->ask ? boxSaid(r->ask) : QStringLiteral("(yok)")));
    require(r->done->seen && r->done->text == QStringLiteral("<b>Başarılı!<br></b>Dosya buluttan silindi."),
            QStringLiteral("silmenin sonucu başka: %1").arg(boxSaid(r->done)));
    require(r->rowsAfter == 0 && r->closed,
            QStringLiteral("son dosya silinince liste boşalıp kapanmadı (%1 satır)").arg(r->rowsAfter));
    // Deleting concerns the cloud copy only; the local file is also the one shown in the open tab
    // that goes to the teacher next.
    require(QFileInfo::exists(path), QStringLiteral("buluttan silmek KivraKutu'daki dosyayı da sildi"));

    // To the teacher: the open downloaded file, asked first.
    auto ask = expectButton(d, QStringLiteral("öğretmene gönderme sorusu"), QStringLiteral("Evet"),
                            QStringLiteral("ogretmene_sor"));
    // Both boxes are queued before the click, the question and the result that follows its "Evet".
    auto sent = expectOkBox(d, QStringLiteral("öğretmene göndermenin sonucu"), QStringLiteral("ogretmene_gitti"));
    clickRibbon(w, QStringLiteral("Öğretmene Gönder"));
    // Waiting for the last box is enough; the question comes before it and is checked afterwards
    // from what the watch recorded.
    waitUntil([&] { return sent->seen; }, 30000, QStringLiteral("öğretmene göndermenin sonucu bildirilmedi"));
    require(ask->seen
                && ask->text == QStringLiteral("<b>") + cloudFileName()
                                    + QStringLiteral("</b> adlı dosya öğretmeninize gönderilecektir, Devam etmek "
                                                     "istiyor musunuz?"),
            QStringLiteral("öğretmene gönderme sorusu başka: %1").arg(boxSaid(ask)));
    require(sent->text == QStringLiteral("<b>Başarılı!<br></b>") + cloudFileName()
                              + QStringLiteral(" adlı dosya öğretmene gönderildi."),
            QStringLiteral("öğretmene göndermenin sonucu başka: %1").arg(boxSaid(sent)));
    d.endStep(QStringLiteral("bulut_dosyalar"));
}

} // namespace online
} // namespace journey
