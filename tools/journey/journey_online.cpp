// The online journey: the same driver, against the stand-in web service the
// test started (KIVRA_SERVICE_URL, KIVRA_SERVICE_CA). The program is started
// twice; the test lays out one program folder for both.
//
//   online-1  the start page; a line of the learner's own in the editor; the
//             settings dialog and the package manager; the user panel; sign-up; sign-in through a reply of 500 with an
//             HTML page and a reply that comes too late (the test queued
//             both), each with its Turkish message and nothing lost; the
//             greeting and the avatar's initials; closing
//   online-2  the stored sign-in is restored at the start without a box;
//             the learner's program goes to the cloud, comes back over a
//             changed local copy, is deleted there and goes to the teacher
//             (journey_cloud.cpp; the test has put the learner into the
//             seed's school and class between the starts); the seed's exam
//             from the badge to the hand-in (journey_exam.cpp); sign-out: the stored sign-in is forgotten, the avatar and the
//             exam badge are back to their signed-out form; closing
#include "journey_driver.h"
#include "journey_online.h"
#include "journey_online_steps.h"

#include "Components/LoginProcesses/login.h"
#include "Components/LoginProcesses/loginwindow.h"
#include "Components/LoginProcesses/register.h"
#include "Components/LoginProcesses/userlabel.h"
#include "Components/TopMenu/Settings/pmdialog.h"
#include "Components/TopMenu/Settings/settingsdialog.h"
#include "configuration.h"
#include "kivra.h"
#include "net/webclient.h"
#include "tabwidget.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace journey {
namespace online {

// Leaves the work to expectButton with the caption "Tamam"; with an empty picture name no picture
// is taken.
std::shared_ptr<Expected> expectOkBox(Driver &d, const QString &what, const QString &guidePicture)
{
    return expectButton(d, what, QStringLiteral("Tamam"), guidePicture);
}

// Tells a box that never opened from one that opened with other words, so the failure message says
// which it was. The pointer itself must not be null.
QString boxSaid(const std::shared_ptr<Expected> &box)
{
    return box->seen ? shown(box->text) : QStringLiteral("(kutu açılmadı)");
}

// Registers an answer for a message box that is still to come, so it has to be called before the
// click that opens the box. Any QMessageBox matches, whatever it says; the caller therefore checks
// the text in the returned record, and with several boxes registers them in the order they appear.
std::shared_ptr<Expected> expectButton(Driver &d, const QString &what, const QString &button,
                                       const QString &guidePicture)
{
    return d.expect(
        what, [](QWidget *m) { return qobject_cast<QMessageBox *>(m) != nullptr; },
        [&d, button, guidePicture](QWidget *m) {
            // The picture comes first, because the click on the button closes the box.
            if (!guidePicture.isEmpty())
                d.guideShot(guidePicture, m);
            // Without the wanted button the box is closed all the same, so the program does not
            // stay inside it and the caller's checks can report the difference. The cast holds
            // because the test above lets only message boxes through.
            if (QAbstractButton *b = buttonOf(m, button))
                b->click();
            else
                static_cast<QMessageBox *>(m)->done(0);
        });
}

} // namespace online

namespace {

using namespace online;

// Null until the program has built its window, so callers poll it.
kivra::MainWindow *mainWindowOf()
{
    return kivra::main_pointer.data();
}

// The start page's entry "Yeni" opens the main window.
void openMainWindow(Driver &d, kivra::MainWindow *&w)
{
    // The wait itself fills the caller's pointer through the reference. The window already exists
    // behind the start page but is not shown until "Yeni" is clicked, so being there and being
    // visible are waited for separately.
    waitUntil([&] { return (w = mainWindowOf()) != nullptr; }, 30000, QStringLiteral("ana pencere kurulmadı"));
    QWidget *page = nullptr;
    waitUntil([&] { return (page = startPage()) != nullptr && page->isVisible(); }, 30000,
              QStringLiteral("başlangıç sayfası görünmedi"));
    QListWidget *menu = nullptr;
    for (QListWidget *l : page->findChildren<QListWidget *>())
        if (l->objectName() == QLatin1String("lwMenu"))
            menu = l;
    require(menu != nullptr, QStringLiteral("başlangıç sayfasında menü yok"));
    // The menu's captions are labels inside the widgets set on its rows, so the row is found by
    // searching those labels and not by the item's own text.
    QListWidgetItem *yeni = nullptr;
    for (int i = 0; i < menu->count() && !yeni; ++i)
        if (QWidget *iw = menu->itemWidget(menu->item(i)))
            for (QLabel *l : iw->findChildren<QLabel *>())
                if (l->text() == QLatin1String("Yeni"))
                    yeni = menu->item(i);
    require(yeni != nullptr, QStringLiteral("başlangıç sayfasının menüsünde \"Yeni\" yok"));
    // An item view takes its mouse events on the viewport, and visualItemRect gives the row's
    // place in the viewport's coordinates.
    QTest::mouseClick(menu->viewport(), Qt::LeftButton, Qt::NoModifier, menu->visualItemRect(yeni).center());
    waitUntil([&] { return w->isVisible() && !page->isVisible() && w->notebook->count() == 1; }, 10000,
              QStringLiteral("\"Yeni\" ana pencereyi bir sekmeyle açmadı"));
    // The main window can be ready while the splash screen is still in front of it. The class is
    // recognised by its name, so its header is not needed here.
    waitUntil([] {
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->inherits("UcSplashScreen") && t->isVisible())
                return false;
        return true;
    }, 10000, QStringLiteral("açılış ekranı kapanmadı"));
    // Only the guide's run shrinks the window, so that its pictures have one size. The new size
    // arrives through the window system, hence the wait.
    if (d.guide()) {
        w->resize(w->minimumSize());
        waitUntil([&] { return w->size() == w->minimumSize(); }, 5000, QStringLiteral("pencere küçültülemedi"));
    }
}

// The header avatar opens the user panel.
LoginWindow *openPanel(kivra::MainWindow *w)
{
    // Gives back the main window's own panel, not a new one. The pointer must not be read before
    // the wait, since the panel may not exist until the avatar has been clicked.
    click(w->lbl_img_user, QStringLiteral("başlıktaki kullanıcı resmi"));
    waitUntil([&] { return w->loginWindow && w->loginWindow->isVisible(); }, 5000,
              QStringLiteral("kullanıcı resmine tıklamak kullanıcı panelini açmadı"));
    return w->loginWindow;
}

// A panel that is already closed is accepted as it is; the key goes only to a visible one.
void closePanel(LoginWindow *panel)
{
    if (panel->isVisible())
        QTest::keyClick(panel, Qt::Key_Escape);
    waitUntil([&] { return !panel->isVisible(); }, 5000, QStringLiteral("kullanıcı paneli Esc ile kapanmadı"));
}

// A file that is missing or cannot be opened gives an empty text, so callers treat it like a file
// without a stored sign-in.
QString tokenFileText()
{
    QFile f(tokenfile::path());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The signed-in form: both avatars show the initials, the panel greets.
void requireSignedIn(kivra::MainWindow *w, const QString &when)
{
    // This first check guards the ones below, which read the panel without testing it again. The
    // text in "when" opens each message, because the same checks run after the sign-in and after
    // the restart.
    LoginWindow *panel = w->loginWindow;
    require(panel && panel->loginOk, when + QStringLiteral(": oturum açık görünmüyor"));
    require(panel->lbl_user_account->text() == QStringLiteral("Hoşgeldin ") + fullName(),
            when + QStringLiteral(": panelin karşılaması başka: %1").arg(shown(panel->lbl_user_account->text())));
    require(w->lbl_img_user->text() == initials(),
            when + QStringLiteral(": başlıktaki avatar baş harfleri göstermiyor: %1").arg(shown(w->lbl_img_user->text())));
    require(panel->lbl_img_user->text() == initials(),
            when + QStringLiteral(": paneldeki avatar baş harfleri göstermiyor: %1")
                       .arg(shown(panel->lbl_img_user->text())));
    // One button serves both ways: it says "Çıkış Yap" while signed in and "Oturum Aç" while
    // signed out. The sign-out step clicks this same button.
    require(panel->btn_signIn->text() == QStringLiteral("Çıkış Yap"),
            when + QStringLiteral(": panelin düğmesi \"Çıkış Yap\" değil: %1").arg(shown(panel->btn_signIn->text())));
    require(!w->token.isEmpty(), when + QStringLiteral(": ana pencerenin oturum anahtarı boş"));
}

// The signed-out form: the avatar's picture, the badge without a number.
void requireSignedOut(kivra::MainWindow *w, const QString &when)
{
    LoginWindow *panel = w->loginWindow;
    require(panel && !panel->loginOk, when + QStringLiteral(": oturum hâlâ açık"));
    // A label shows either a text or a picture, so the initials have to be gone and a picture has
    // to be there.
    require(w->lbl_img_user->text().isEmpty() && !w->lbl_img_user->pixmap(Qt::ReturnByValue).isNull(),
            when + QStringLiteral(": başlıktaki avatar resmine dönmedi: %1").arg(shown(w->lbl_img_user->text())));
    require(panel->lbl_user_account->text() == QStringLiteral("Oturum açılmadı"),
            when + QStringLiteral(": panel \"Oturum açılmadı\" demiyor: %1").arg(shown(panel->lbl_user_account->text())));
    require(panel->btn_signIn->text() == QStringLiteral("Oturum Aç"),
            when + QStringLiteral(": panelin düğmesi \"Oturum Aç\" değil"));
    // The token has to be null, not just empty; a sign-out that only emptied the text would fail
    // here.
    require(w->token.isNull(), when + QStringLiteral(": ana pencerede oturum anahtarı kaldı"));
    // The badge of a signed-in learner without exams says "0"; signed out it has no text and
    // another picture, so both are compared.
    require(w->lbl_exam_text->text().isEmpty() && w->examImage == QLatin1String(":/icon/images/exam.png"),
            when + QStringLiteral(": sınav rozeti oturumsuz hâline dönmedi (%1, %2)")
                       .arg(shown(w->lbl_exam_text->text()), w->examImage));
}

// ------------------------------------------------------------ first start

void stepStartSignedOut(Driver &d, kivra::MainWindow *&w)
{
    d.beginStep(1, QStringLiteral("başlangıç: oturum kapalı; öğrencinin kendi satırı düzenleyicide"), 60000);
    openMainWindow(d, w);
    requireSignedOut(w, QStringLiteral("ilk açılışta"));
    focusEditor(w->textPad);
    // This line is the witness for the whole first start: the settings step and both failed
    // sign-ins compare the editor with it to show that nothing was lost.
    typeText(w->textPad, learnersLine());
    require(w->textPad->text() == learnersLine(),
            QStringLiteral("yazılan satır düzenleyicide başka: %1").arg(shown(w->textPad->text())));
    d.endStep(QStringLiteral("baslangic"));
}

// The settings dialog: a larger code font, accepted; a new tab uses it. The
// package manager lists the packages of the fresh environment the test made
// and installs the package whose wheel the test wrote.
void stepSettingsAndPackages(Driver &d, kivra::MainWindow *w)
{
    d.beginStep(2, QStringLiteral("ayarlar: kod yazı boyutu değişir, yeni sekme yeni boyutla açılır; paket yöneticisi "
                                  "ortamın paketlerini listeler ve bir paket kurar"),
                240000);
    const int before = w->textPad->pointSize;
    // The new size is derived from the present one, for example 12 to 16, so the old value can
    // never pass for the new one.
    const int wanted = before + 4;
    // The outer pointers exist from here on; the inner ones are filled only when the settings
    // handler registers its boxes. A null inside therefore means that the handler never got that
    // far, and the checks below test for it before they read the record.
    auto notice = std::make_shared<std::shared_ptr<Expected>>();
    auto picker = std::make_shared<std::shared_ptr<Expected>>();
    QString shownSize;
    bool settingsDone = false;
    // The other windows open from inside this one, so the handler registers the font picker and
    // the notice itself, each just before the click that brings it up. It stores what it sees, and
    // the checks run after the dialog has closed.
    auto settings = d.expect(
        QStringLiteral("ayarlar penceresi"), [](QWidget *m) { return qobject_cast<SettingsDialog *>(m) != nullptr; },
        [&, wanted](QWidget *m) {
            auto *dialog = qobject_cast<SettingsDialog *>(m);
            d.guideShot(QStringLiteral("ayarlar"), dialog);
            *picker = d.expect(
                QStringLiteral("yazı tipi seçici"), [](QWidget *f) { return qobject_cast<QFontDialog *>(f) != nullptr; },
                [&d, wanted](QWidget *f) {
                    auto *fonts = qobject_cast<QFontDialog *>(f);
                    // Starting from the current font changes the size alone and leaves the family
                    // and style as they are.
                    QFont font = fonts->currentFont();
                    font.setPointSize(wanted);
                    fonts->setCurrentFont(font);
                    d.guideShot(QStringLiteral("yazi_tipi"), fonts);
                    // The button is found by its role, since its caption depends on the toolkit's
                    // language. Should there be no button box, the dialog is accepted directly.
                    auto *buttons = fonts->findChild<QDialogButtonBox *>();
                    QAbstractButton *ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
                    if (ok)
                        ok->click();
                    else
                        fonts->accept();
                });
            // The second "Değiştir" is the code font's.
            QList<clickableLabel *> links;
            for (clickableLabel *l : dialog->findChildren<clickableLabel *>())
                if (l->text().contains(QStringLiteral("Değiştir")))
                    links << l;
            // findChildren does not promise the order seen on the screen, so the links are sorted
            // from top to bottom. The heights are relative to the parent widget, so the comparison
            // needs links with a common parent.
            std::sort(links.begin(), links.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
            // With another number of links nothing is clicked, and the missing font picker is
            // reported below.
            if (links.size() == 2)
                QTest::mouseClick(links.at(1), Qt::LeftButton);
            // Read straight after the click, which relies on the click returning only when the
            // font picker has been closed again.
            shownSize = dialog->codeSizeBox->text();
            *notice = expectOkBox(d, QStringLiteral("ayarların ne zaman geçerli olacağı"));
            for (QPushButton *b : dialog->findChildren<QPushButton *>())
                if (b->text() == QLatin1String("TAMAM"))
                    QTest::mouseClick(b, Qt::LeftButton);
            // If "TAMAM" did not close the dialog it is dismissed here, so the run goes on to the
            // checks and does not hang in a modal window.
            if (dialog->isVisible())
                dialog->reject();
            settingsDone = true;
        });
    clickRibbon(w, QStringLiteral("Ayarlar"));
    waitUntil([&] { return settings->seen; }, 10000, QStringLiteral("\"Ayarlar\" ayarlar penceresini açmadı"));
    waitUntil([&] { return settingsDone; }, 30000, QStringLiteral("ayarlar penceresi kapanmadı"));
    require(*picker && (*picker)->seen, QStringLiteral("kod yazı tipinin \"Değiştir\" bağlantısı yazı tipi seçiciyi açmadı"));
    require(shownSize == QString::number(wanted),
            QStringLiteral("ayarlar penceresi yeni kod boyutunu göstermiyor: %1").arg(shown(shownSize)));
    require(*notice && (*notice)->seen, QStringLiteral("\"TAMAM\" ayarların ne zaman geçerli olacağını söylemedi"));
    // A newly made Configuration is asked, so the value has to have been stored and not just shown
    // in the dialog.
    require(Configuration().getFontSize() == QString::number(wanted),
            QStringLiteral("ayar dosyasındaki kod boyutu %1, beklenen %2").arg(Configuration().getFontSize()).arg(wanted));
    // textPad follows the current tab, so the first editor is remembered here to compare its text
    // and to recognise it on the way back.
    kivra::CodeEditor *first = w->textPad;
    clickRibbon(w, QStringLiteral("Yeni"));
    waitUntil([&] { return w->notebook->count() == 2 && w->textPad != first; }, 5000,
              QStringLiteral("\"Yeni\" ikinci bir sekme açmadı"));
    require(w->textPad->pointSize == wanted,
            QStringLiteral("yeni sekmenin yazı boyutu %1, beklenen %2").arg(w->textPad->pointSize).arg(wanted));
    require(first->text() == learnersLine(), QStringLiteral("ayarlar ilk sekmedeki satırı değiştirdi"));
    d.guideShot(QStringLiteral("yeni_boyut"), w->notebook);
    // Back to the learner's own tab for the steps after.
    w->notebook->setCurrentIndex(0);
    // The steps after this one type into and compare textPad, so it must point to the learner's
    // tab again. The second tab stays open until the window is closed.
    waitUntil([&] { return w->textPad == first; }, 5000, QStringLiteral("ilk sekmeye dönülemedi"));

    // The package manager.
    auto installed = std::make_shared<std::shared_ptr<Expected>>();
    QStringList listed;
    bool listedAfter = false, pmDone = false;
    auto pm = d.expect(
        QStringLiteral("paket yöneticisi"), [](QWidget *m) { return qobject_cast<PMDialog *>(m) != nullptr; },
        [&](QWidget *m) {
            auto *dialog = qobject_cast<PMDialog *>(m);
            d.allowModal(dialog);
            // Reads the list anew on each call, because it fills up while the dialog is open.
            auto rows = [dialog] {
                QStringList out;
                for (int i = 0; i < dialog->List_line->count(); ++i)
                    out << dialog->List_line->item(i)->text();
                return out;
            };
            (void)QTest::qWaitFor([&] { return rows().contains(QStringLiteral("pip")); }, 90000);
            // Taken before the installation and used for two checks: "pip" must be in it and
            // "kivraornek" must not. The waits around it drop their result on purpose; after a
            // time-out the handler still goes on to close the dialog, and the checks below say
            // what was missing.
            listed = rows();
            d.guideShot(QStringLiteral("paket_listesi"), dialog);
            QTest::mouseClick(dialog->Search_line, Qt::LeftButton);
            typeText(dialog->Search_line, QStringLiteral("kivraornek"));
            QTest::keyClick(dialog->Search_line, Qt::Key_Return);
            (void)QTest::qWaitFor([&] { return dialog->Download_button->text() == QLatin1String("Kur")
                                         && dialog->Download_button->isEnabled(); }, 20000);
            d.guideShot(QStringLiteral("paket_bulundu"), dialog);
            *installed = expectOkBox(d, QStringLiteral("kurulumun sonucu"));
            QTest::mouseClick(dialog->Download_button, Qt::LeftButton);
            (void)QTest::qWaitFor([&] { return (*installed)->seen && rows().contains(QStringLiteral("kivraornek")); }, 180000);
            // The box alone does not prove the installation, so the handler also looks for the
            // package in the list itself.
            listedAfter = rows().contains(QStringLiteral("kivraornek"));
            d.guideShot(QStringLiteral("paket_kuruldu"), dialog);
            dialog->reject();
            pmDone = true;
        });
    clickRibbon(w, QStringLiteral("Paket Yöneticisi"));
    waitUntil([&] { return pm->seen; }, 10000, QStringLiteral("\"Paket Yöneticisi\" penceresini açmadı"));
    waitUntil([&] { return pmDone; }, 220000, QStringLiteral("paket yöneticisi kapanmadı"));
    require(listed.contains(QStringLiteral("pip")),
            QStringLiteral("paket yöneticisi ortamın paketlerini listelemedi: %1").arg(listed.join(QStringLiteral(", "))));
    require(!listed.contains(QStringLiteral("kivraornek")), QStringLiteral("kivraornek kurulmadan önce listede"));
    require(*installed && (*installed)->seen, QStringLiteral("kurulumun sonucu bildirilmedi"));
    require((*installed)->text == QStringLiteral("Kurulum Başarı ile Tamamlandı."),
            QStringLiteral("kurulumun sonucu başka: %1").arg(boxSaid(*installed)));
    require(listedAfter, QStringLiteral("kurulan paket listede görünmüyor"));
    d.endStep(QStringLiteral("ayarlar_paketler"));
}

// Fills in the form, reads the result box and checks that the form closed by itself. The account
// made here is the one the next step signs in with.
void stepSignUp(Driver &d, kivra::MainWindow *w)
{
    d.beginStep(3, QStringLiteral("kayıt olmak: beş alan, \"Tebrikler!\" kutusu"), 60000);
    LoginWindow *panel = openPanel(w);
    require(panel->btn_register->isVisible() && panel->btn_signIn->isVisible(),
            QStringLiteral("oturum kapalıyken panelde \"Kayıt Ol\" ve \"Oturum Aç\" yok"));
    d.guideShot(QStringLiteral("hesap_paneli"), panel);
    auto done = std::make_shared<std::shared_ptr<Expected>>();
    bool closedAfter = false, finished = false;
    auto dialog = d.expect(
        QStringLiteral("kayıt penceresi"), [](QWidget *m) { return qobject_cast<Register *>(m) != nullptr; },
        [&d, done, &closedAfter, &finished](QWidget *m) {
            auto *r = qobject_cast<Register *>(m);
            // The password appears twice because the form has a second field to repeat it.
            const QList<QPair<QLineEdit *, QString>> fields = {
                {r->input_ad, firstName()},      {r->input_soyad, surname()}, {r->input_email, email()},
                {r->input_sifre, password()},    {r->input_sifre_r, password()},
            };
            for (const auto &f : fields) {
                // The click gives the field the focus, as a learner would, before the text is
                // typed.
                QTest::mouseClick(f.first, Qt::LeftButton);
                typeText(f.first, f.second);
            }
            d.guideShot(QStringLiteral("kayit_ol"), r);
            *done = expectOkBox(d, QStringLiteral("kaydın sonucu"), QStringLiteral("kayit_tamam"));
            QTest::mouseClick(r->button, Qt::LeftButton);
            // Noted before the fallback below can close the window, so a form that stayed open
            // after a good sign-up is still reported.
            closedAfter = !r->isVisible();
            if (r->isVisible())
                r->reject();
            finished = true;
        });
    click(panel->btn_register, QStringLiteral("\"Kayıt Ol\" düğmesi"));
    waitUntil([&] { return dialog->seen; }, 10000, QStringLiteral("\"Kayıt Ol\" kayıt penceresini açmadı"));
    waitUntil([&] { return *done && (*done)->seen; }, 30000, QStringLiteral("kaydın sonucu bildirilmedi"));
    const QString wanted = QStringLiteral("Tebrikler! Hesabınız oluşturuldu. Şimdi giriş yapabilirsiniz.");
    require((*done)->text == wanted, QStringLiteral("kaydın sonucu başka: %1").arg(boxSaid(*done)));
    // The handler notes whether the form closed only after the result box is gone, so its end is
    // awaited before that note is read.
    waitUntil([&] { return finished; }, 5000, QStringLiteral("kayıt penceresi kapanmadı"));
    require(closedAfter, QStringLiteral("başarılı kayıttan sonra kayıt penceresi açık kaldı"));
    // A sign-up does not sign in.
    require(!w->loginWindow->loginOk && w->token.isNull(), QStringLiteral("kayıt olmak oturumu da açtı"));
    d.endStep(QStringLiteral("kayit"));
}

// Makes three tries in one sign-in dialog: a server error, a time-out and a success. After each
// failure it notes whether everything is still in place. The replies are used up in order, so one
// click more or less would shift each later expectation.
void stepSignInThroughFaults(Driver &d, kivra::MainWindow *w)
{
    d.beginStep(4,
                QStringLiteral("oturum açmak: önce HTML sayfalı 500, sonra zaman aşımı (Türkçe ileti, pencere ve "
                               "yazılanlar yerinde), üçüncüde oturum açılır; karşılama ve avatar"),
                120000);
    LoginWindow *panel = w->loginWindow;
    // The panel may have closed since the sign-up, so it is opened again only when needed.
    if (!panel->isVisible())
        panel = openPanel(w);
    // The handler fills this record while the dialog is open, and the checks read it once
    // "finished" is set, which happens last.
    struct Attempts {
        std::shared_ptr<Expected> html, late;
        bool keptAfterHtml = false, keptAfterLate = false, accepted = false, finished = false;
        qint64 lateMs = 0;
    };
    auto a = std::make_shared<Attempts>();
    auto dialog = d.expect(
        QStringLiteral("oturum açma penceresi"), [](QWidget *m) { return qobject_cast<Login *>(m) != nullptr; },
        [&d, a, w](QWidget *m) {
            auto *login = qobject_cast<Login *>(m);
            QTest::mouseClick(login->input_email, Qt::LeftButton);
            typeText(login->input_email, email());
            QTest::mouseClick(login->input_sifre, Qt::LeftButton);
            typeText(login->input_sifre, password());
            d.guideShot(QStringLiteral("oturum_ac"), login);
            // "Nothing lost" means that the dialog is still open with the e-mail and the password
            // as typed, and that the main window still shows the learner's line. It is asked after
            // both failures.
            auto kept = [login, w] {
                return login->isVisible() && login->input_email->text() == email()
                       && login->input_sifre->text() == password() && w->isVisible()
                       && w->textPad->text() == learnersLine();
            };
            // The stand-in answers the first try with a server error page.
            a->html = expectOkBox(d, QStringLiteral("sunucu hatası iletisi"), QStringLiteral("sunucu_hatasi"));
            QTest::mouseClick(login->button, Qt::LeftButton);
            a->keptAfterHtml = kept();
            // The second try's reply comes after the client has given up.
            a->late = expectOkBox(d, QStringLiteral("zaman aşımı iletisi"));
            QElapsedTimer clock;
            clock.start();
            QTest::mouseClick(login->button, Qt::LeftButton);
            // The time runs from the click until the message has been answered, because the click
            // returns only then.
            a->lateMs = clock.elapsed();
            a->keptAfterLate = kept();
            // The third goes through.
            QTest::mouseClick(login->button, Qt::LeftButton);
            // Both are asked: the dialog has to have ended as accepted, not merely to have
            // disappeared.
            a->accepted = login->result() == QDialog::Accepted && !login->isVisible();
            if (login->isVisible())
                login->reject();
            a->finished = true;
        });
    click(panel->btn_signIn, QStringLiteral("\"Oturum Aç\" düğmesi"));
    waitUntil([&] { return dialog->seen; }, 10000, QStringLiteral("\"Oturum Aç\" oturum açma penceresini açmadı"));
    waitUntil([&] { return a->finished; }, 90000, QStringLiteral("oturum açma denemeleri bitmedi"));
    require(a->html && a->html->seen, QStringLiteral("sunucu hatasında ileti gösterilmedi"));
    // The learner must get a Turkish sentence and not the parser's own words, so a mention of JSON
    // in any letter case fails.
    require(a->html->text.startsWith(QStringLiteral("Sunucunun yanıtı okunamadı"))
                && !a->html->text.contains(QLatin1String("json"), Qt::CaseInsensitive),
            QStringLiteral("HTML sayfalı 500 yanıtının iletisi başka: %1").arg(boxSaid(a->html)));
    require(a->html->className == QLatin1String("QMessageBox"), QStringLiteral("sunucu hatası bir ileti kutusunda değil"));
    require(a->keptAfterHtml,
            QStringLiteral("sunucu hatasından sonra pencere, e-posta, şifre ya da düzenleyicideki satır yerinde değil"));
    require(a->late->text.startsWith(QStringLiteral("Zaman aşımı")),
            QStringLiteral("geç gelen yanıtın iletisi başka: %1").arg(boxSaid(a->late)));
    // The message has to come from the client's own time-out and not from the late reply. With a
    // time-out of 5000 ms and a reply after 9000 ms, for instance, 4000 to 8999 ms would pass; the
    // second below the time-out allows for loose timers.
    require(a->lateMs >= clientTimeoutMs - 1000 && a->lateMs < lateReplyMs,
            QStringLiteral("zaman aşımı %1 ms sonra bildirildi").arg(a->lateMs));
    require(a->keptAfterLate,
            QStringLiteral("zaman aşımından sonra pencere, e-posta, şifre ya da düzenleyicideki satır yerinde değil"));
    require(a->accepted, QStringLiteral("üçüncü denemede oturum açılmadı"));
    waitUntil([&] { return panel->loginOk; }, 5000, QStringLiteral("oturum açıldıktan sonra panel oturumu göstermiyor"));
    if (!panel->isVisible())
        panel = openPanel(w);
    requireSignedIn(w, QStringLiteral("oturum açınca"));
    require(!panel->btn_register->isVisible(), QStringLiteral("oturum açıkken \"Kayıt Ol\" görünüyor"));
    // The file is read through the program's own token reader, so this compares the stored token
    // with the one in use and not the raw file text.
    require(tokenfile::storedToken(tokenFileText().toUtf8()) == w->token,
            QStringLiteral("oturum anahtarı Config/token dosyasına yazılmadı"));
    const QFile::Permissions mode = QFileInfo(tokenfile::path()).permissions();
    // None of these four bits may be set: a file with mode 0600 passes, one with 0640 fails.
    require(!(mode & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther)),
            QStringLiteral("Config/token dosyasını başkaları da okuyabiliyor"));
    d.guideShot(QStringLiteral("hosgeldin"), panel);
    QWidget *header = w->lbl_img_user->parentWidget();
    d.guideShot(QStringLiteral("avatar"), header ? header : static_cast<QWidget *>(w->lbl_img_user));
    closePanel(panel);
    d.endStep(QStringLiteral("oturum_ac"));
}

// Closes the window; each question about an unsaved tab is answered "Hayır".
void stepClose(Driver &d, kivra::MainWindow *w, int number)
{
    d.beginStep(number, QStringLiteral("pencereyi kapatmak"), 30000);
    // One question for each unsaved tab at most.
    for (int i = 0; i < w->notebook->count(); ++i)
        d.expect(
        QStringLiteral("kaydetme sorusu"), [](QWidget *m) { return qobject_cast<QMessageBox *>(m) != nullptr; },
        [](QWidget *m) {
            // "Hayır" lets the window close without saving, so no file dialog has to be answered.
            // Expectations for tabs that ask nothing are simply left over.
            if (QAbstractButton *no = buttonOf(m, QStringLiteral("Hayır")))
                no->click();
            else
                static_cast<QMessageBox *>(m)->done(0);
        });
    // The cast picks QWidget's own close, whatever the main window may declare under that name.
    // The close event still reaches the main window, which can ask its questions there.
    static_cast<QWidget *>(w)->close();
    waitUntil([&] { return !w->isVisible(); }, 10000, QStringLiteral("pencere kapanmadı"));
    d.endStep(QStringLiteral("kapat"));
}

// ------------------------------------------------------------ second start

void stepRestored(Driver &d, kivra::MainWindow *&w)
{
    d.beginStep(6, QStringLiteral("yeniden başlatmak: kayıtlı oturum kutusuz geri gelir"), 60000);
    // No box of any kind may ask the learner anything on the way.
    bool boxSeen = false;
    QString boxTitle;
    // The timer only watches and answers nothing. It fires while the waits in openMainWindow run
    // the event loop, so it sees the whole way from the start page to the open main window.
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        // The sign-in dialog is looked for as well, because it is not a message box and would
        // otherwise go unnoticed.
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->isVisible() && (qobject_cast<QMessageBox *>(t) || qobject_cast<Login *>(t))) {
                boxSeen = true;
                boxTitle = t->windowTitle() + QStringLiteral(": ") + boxText(t);
            }
    });
    look.start(10);
    openMainWindow(d, w);
    // Stopped before the panel is opened below, so only windows of the start itself count.
    look.stop();
    require(!boxSeen, QStringLiteral("açılışta bir kutu göründü: %1").arg(boxTitle));
    // There is no wait here: the sign-in must already be back when the main window has opened.
    requireSignedIn(w, QStringLiteral("yeniden açılışta"));
    require(w->token == tokenfile::storedToken(tokenFileText().toUtf8()),
            QStringLiteral("geri gelen oturumun anahtarı kayıtlı anahtar değil"));
    LoginWindow *panel = openPanel(w);
    d.guideShot(QStringLiteral("oturum_geri_geldi"), panel);
    closePanel(panel);
    d.endStep(QStringLiteral("oturum_geri_geldi"));
}

// Uses the panel's one button, which signs out while a sign-in is open, and checks the stored
// file, the main window and the panel in turn.
void stepSignOut(Driver &d, kivra::MainWindow *w, int number)
{
    d.beginStep(number, QStringLiteral("oturumu kapatmak: kayıtlı oturum silinir, avatar ve sınav rozeti eski hâline döner"),
                30000);
    LoginWindow *panel = openPanel(w);
    click(panel->btn_signIn, QStringLiteral("\"Çıkış Yap\" düğmesi"));
    waitUntil([&] { return !panel->loginOk; }, 5000, QStringLiteral("\"Çıkış Yap\" oturumu kapatmadı"));
    const QString path = tokenfile::path();
    // Either outcome counts as forgotten: no file at all, or a file from which no token can be
    // read.
    require(!QFileInfo::exists(path) || tokenfile::storedToken(tokenFileText().toUtf8()).isEmpty(),
            QStringLiteral("çıkıştan sonra Config/token dosyasında anahtar kaldı"));
    requireSignedOut(w, QStringLiteral("çıkıştan sonra"));
    require(panel->btn_register->isVisible(), QStringLiteral("çıkıştan sonra \"Kayıt Ol\" görünmüyor"));
    d.guideShot(QStringLiteral("cikis_yapildi"), panel);
    closePanel(panel);
    d.endStep(QStringLiteral("cikis"));
}

} // namespace

// Picks the steps of one program start by its name. The numbers run on from the first start (1 to
// 5) to the second (6 to 11), so a step keeps its own number over the whole journey.
void walkOnline(Driver &d, const QString &run)
{
    // The first step of each run fills this pointer through a reference; the steps after it need
    // it and cannot come first.
    kivra::MainWindow *w = nullptr;
    // The time-out the late reply must overrun, whatever the default.
    webclient::setTimeoutMs(clientTimeoutMs);
    // The order matters: the account must exist before the sign-in, and the run closes while still
    // signed in, because the second start has to find that stored sign-in.
    if (run == QLatin1String("online-1")) {
        stepStartSignedOut(d, w);
        stepSettingsAndPackages(d, w);
        stepSignUp(d, w);
        stepSignInThroughFaults(d, w);
        stepClose(d, w, 5);
    } else if (run == QLatin1String("online-2")) {
        // The cloud and exam steps need the restored sign-in, so the sign-out comes after them and
        // just before the closing.
        stepRestored(d, w);
        stepCloudUpload(d, w, 7);
        stepCloudFiles(d, w, 8);
        stepExam(d, w, 9);
        stepSignOut(d, w, 10);
        stepClose(d, w, 11);
    } else {
        // A step is opened even for an unknown name, so the failure is reported within a step like
        // the others.
        d.beginStep(0, QStringLiteral("yol seçimi"), 1000);
        fail(QStringLiteral("bilinmeyen çevrimiçi yol: ") + run);
    }
}

} // namespace journey
