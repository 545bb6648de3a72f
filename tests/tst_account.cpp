// The user panel in a real main window against the stand-in web service:
// signing in and out through the panel, the sign-up button, the restore of a
// stored sign-in while the main window is built, and the failures on the
// way (a missing Config folder, a token file that cannot be deleted).
#include "Components/LoginProcesses/login.h"
#include "Components/LoginProcesses/loginwindow.h"
#include "Components/LoginProcesses/register.h"
#include "Components/LoginProcesses/userlabel.h"
#include "kivra.h"
#include "modalanswerer.h"
#include "resources.h"
#include "standinservice.h"
#include "tempprogramdir.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QKeyEvent>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

namespace {

// Each learner serves a different check: the first has plain initials (EA) and a known token, the
// second has a token holding a colon and a name starting with a dotless ı, and the third has no
// seeded token and a name too long for one line of the panel.
const QByteArray seed = R"({"learners": [
    {"email": "ali@okul.test", "password": "gizli", "fullname": "elma armut", "token": "t1"},
    {"email": "iz@okul.test", "password": "gizli", "fullname": "ılık irmik", "token": "a:b"},
    {"email": "uzun@okul.test", "password": "gizli", "fullname": "Ayşegül Karaosmanoğlu Yılmaz"}]})";

// The style both picture labels carry after a sign-out; it is compared as exact text, so spacing
// and semicolons count.
const QString signedOutSheet =
    QStringLiteral("background-color:transparent; font-size: 14px; color:#a6a6a6;font-weight: bold;");

// Compares pixels, not resource names. A label that shows initials instead of a picture has no
// pixmap and gives false.
bool samePicture(const QLabel *label, const char *resource)
{
    return label->pixmap() && !label->pixmap()->isNull()
           && label->pixmap()->toImage() == QPixmap(QString::fromLatin1(resource)).toImage();
}

// Keeps a folder from taking or losing entries (as root, only the
// immutable attribute does) for as long as it lives.
class FrozenFolder {
public:
    explicit FrozenFolder(const QString &path) : m_path(path)
    {
        // execute() blocks and returns the exit code, or a negative number when chattr cannot be
        // started, so a system without the tool also ends in ok() == false.
        m_ok = QProcess::execute("chattr", {"+i", path}) == 0;
    }
    // The attribute has to go before the temporary folder is deleted, or its entries could not be
    // removed. It is taken off only if this object put it on.
    ~FrozenFolder()
    {
        if (m_ok)
            QProcess::execute("chattr", {"-i", m_path});
    }
    bool ok() const { return m_ok; }

private:
    QString m_path;
    bool m_ok = false;
};

} // namespace

// QtTest runs init() and cleanup() around every test function and every data row, so each starts
// with its own folder. The service and the window are left to the tests, because token file, seed
// and faults must be in place before the window is built: its construction already starts the
// restore.
class TestAccount : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<StandInService> service;
    std::unique_ptr<kivra::MainWindow> w;

    // Must come before the window is built, since start() is what points the environment at this
    // service. As in the other helpers, a failing QVERIFY leaves only the helper; QtTest records
    // the failure and the caller runs on.
    void startService()
    {
        service = std::make_unique<StandInService>(seed);
        QVERIFY2(service->start(), qPrintable(service->errorText()));
    }
    // Valid only while `w` holds a window; there is no null check.
    LoginWindow *panel() const { return w->loginWindow; }

    // Builds the main window and waits for what its start asks of the
    // service in the background: the restore, and the badge refresh after
    // a restored sign-in.
    void buildWindow()
    {
        w = std::make_unique<kivra::MainWindow>();
        // The macro runs the event loop while it waits, which lets the replies be handled at all.
        // 20 s is the upper limit, not a fixed pause.
        QTRY_VERIFY_WITH_TIMEOUT(!panel()->restoreWaiting() && !w->examRefreshWaiting(), 20000);
    }

    // A key as the window system hands it over: queued, so it is taken only
    // when the event loop runs, not while a call holds the thread.
    static void postKey(QWidget *target, Qt::Key key, const QString &text)
    {
        // postEvent() takes ownership of the events, so they must come from the heap.
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
    }

    // Signs in through the panel's button and the dialog's own fields.
    // `thenAnswer`: answers for the boxes that may follow the dialog.
    void signIn(ModalAnswerer &boxes, const QStringList &thenAnswer = {}, const QString &mail = "ali@okul.test",
                const QString &password = "gizli")
    {
        // Queued before the click at the end, because that click does not return until the dialog
        // has closed. Mail and password are captured by value.
        boxes.act([mail, password](QWidget *widget) {
            auto *d = qobject_cast<Login *>(widget);
            QVERIFY(d);
            d->input_email->setText(mail);
            d->input_sifre->setText(password);
            d->button->click();
            // A successful sign-in has closed the dialog by now. One that is still open is
            // rejected, so that a failed sign-in shows up in the test's checks instead of holding
            // the test in the dialog's loop.
            if (d->isVisible())
                d->reject();
        });
        for (const QString &a : thenAnswer)
            boxes.answer(a);
        panel()->btn_signIn->click();
    }

    // Checks the panel alone. The window's token, the badge, the pictures and the sign-in record
    // are left to the callers, since they differ with the way the panel came to be signed out.
    void checkSignedOut()
    {
        QVERIFY(!panel()->loginOk);
        QCOMPARE(panel()->btn_signIn->text(), QStringLiteral("Oturum Aç"));
        // isHidden() and not isVisible(): the panel itself is usually not shown, and then
        // isVisible() is false for its children whatever their own state.
        QVERIFY(!panel()->btn_register->isHidden());
        QCOMPARE(panel()->lbl_user_account->text(), QStringLiteral("Oturum açılmadı"));
    }
    // The token has to agree in two places, the main window and the record of the sign-in; the
    // token file is left to the callers because its content differs.
    void checkSignedIn(const QString &token, const QString &greeting)
    {
        QVERIFY(panel()->loginOk);
        QCOMPARE(panel()->btn_signIn->text(), QStringLiteral("Çıkış Yap"));
        QVERIFY(panel()->btn_register->isHidden());
        QCOMPARE(panel()->lbl_user_account->text(), greeting);
        // The name comes from the service; as plain text, any markup in it is shown and not
        // interpreted.
        QCOMPARE(panel()->lbl_user_account->textFormat(), Qt::PlainText);
        QCOMPARE(w->token, token);
        Login *record = panel()->signInRecord();
        QVERIFY(record);
        QCOMPARE(record->token, token);
        // This picture goes with being signed in, not with the number of exams: tests that seed no
        // exam expect it too.
        QCOMPARE(w->examImage, QStringLiteral(":/icon/images/exam_number.png"));
    }

private slots:
    void initTestCase() { kivraInitResources(); }
    // Config is not copied, so there is no token file unless a test writes one or signs in.
    void init() { dir = std::make_unique<TempProgramDir>(QStringList{"qssfiles"}); }
    void cleanup()
    {
        // The window goes first, as it may still have a request out and uses both the service and
        // the folder. The folder goes last, because its destructor also takes back the settings
        // override. This runs after a failed or skipped test too.
        w.reset();
        service.reset();
        dir.reset();
    }

    // ------------------------------------------------------------ the panel

    void panelIsBuiltSignedOut()
    {
        // No service is started and buildWindow() is not used: this looks at the state right after
        // construction.
        w = std::make_unique<kivra::MainWindow>();
        LoginWindow *p = panel();
        QVERIFY(p);
        QVERIFY(!p->isVisible());
        // The panel has no Qt parent widget; `parent` in the next check is a data member that
        // points back to the main window. Its deletion therefore does not come from a parent
        // widget, which panelGoesWithTheMainWindow() covers.
        QVERIFY(!p->parentWidget());
        QCOMPARE(p->parent, w.get());
        QCOMPARE(p->parentImage, w->lbl_img_user);
        QCOMPARE(p->returnValue, 0);
        // SW holds the dialog or record last used, so it is empty until a dialog was opened or a
        // restore succeeded.
        QVERIFY(!p->SW);
        QCOMPARE(p->size(), QSize(200, 270));
        QCOMPARE(p->minimumSize(), p->maximumSize());
        QCOMPARE(p->objectName(), QStringLiteral("Form"));
        QVERIFY(p->windowFlags() & Qt::FramelessWindowHint);
        // Qt::Popup is made of several bits, one of which is Qt::Window. Comparing the masked
        // value with the whole flag keeps an ordinary window from passing.
        QCOMPARE(p->windowFlags() & Qt::Popup, Qt::Popup);
        QCOMPARE(p->styleSheet(), QStringLiteral("Background-color:#F6FBE6; border:none;"));
        QCOMPARE(p->windowTitle(), QStringLiteral(" "));
        QCOMPARE(p->userColor.size(), 28);
        checkSignedOut();
        QCOMPARE(p->lbl_user_account->styleSheet(), QStringLiteral("color:grey"));
        QCOMPARE(p->lbl_img_user->size(), QSize(100, 100));
        QVERIFY(p->lbl_img_user->hasScaledContents());
        QVERIFY(samePicture(p->lbl_img_user, ":/icon/images/user1.png"));
        // The main window starts with user.png and the panel with user1.png. Later tests use the
        // difference: user.png still in the main window means that no sign-in or sign-out has
        // touched it.
        QVERIFY(samePicture(w->lbl_img_user, ":/icon/images/user.png"));
        QCOMPARE(p->btn_register->text(), QStringLiteral("Kayıt Ol"));
        for (QPushButton *b : {p->btn_register, p->btn_signIn}) {
            QCOMPARE(b->minimumHeight(), 40);
            QCOMPARE(b->maximumHeight(), 40);
            QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        }
        QVERIFY(p->btn_register->styleSheet().contains("#008891"));
        QVERIFY(p->btn_signIn->styleSheet().contains("#ad6c80"));
        auto *layout = qobject_cast<QVBoxLayout *>(p->layout());
        QVERIFY(layout);
        QCOMPARE(layout->count(), 4);
        QCOMPARE(layout->itemAt(0)->widget(), p->lbl_img_user);
        QCOMPARE(layout->itemAt(1)->widget(), p->lbl_user_account);
        QCOMPARE(layout->itemAt(2)->widget(), p->btn_register);
        QCOMPARE(layout->itemAt(3)->widget(), p->btn_signIn);
        QCOMPARE(layout->itemAt(0)->alignment(), Qt::AlignHCenter);
    }

    void panelGoesWithTheMainWindow()
    {
        w = std::make_unique<kivra::MainWindow>();
        // A QPointer turns null when its object is destroyed, so the last check holds only if the
        // window deleted the panel itself.
        QPointer<LoginWindow> p = panel();
        w.reset();
        QVERIFY(!p);
    }

    void userLabelReportsLeftReleasesOnly_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("clicks");
        QTest::newRow("left") << int(Qt::LeftButton) << 1;
        QTest::newRow("right") << int(Qt::RightButton) << 0;
        QTest::newRow("middle") << int(Qt::MiddleButton) << 0;
    }
    void userLabelReportsLeftReleasesOnly()
    {
        QFETCH(int, button);
        QFETCH(int, clicks);
        UserLabel label;
        label.resize(55, 55);
        QSignalSpy clicked(&label, &UserLabel::clicked);
        // A release without a press before it is enough: the count shows that the signal hangs on
        // the release and on the button, not on a full click.
        QTest::mouseRelease(&label, Qt::MouseButton(button), {}, QPoint(10, 10));
        QCOMPARE(clicked.count(), clicks);
    }

    // ------------------------------------------------------------ sign-in and out

    void signInAndOutThroughThePanel()
    {
        startService();
        w = std::make_unique<kivra::MainWindow>();
        QCOMPARE(w->examImage, QStringLiteral(":/icon/images/exam.png"));
        {
            // The scope ends this answerer before the next one is made for the sign-out.
            ModalAnswerer boxes;
            signIn(boxes);
        }
        // The dialog object outlives its closing and is kept in SW, where its token can still be
        // read.
        const QString token = qobject_cast<Login *>(panel()->SW.get())->token;
        // A sign-in by password gets a fresh token, so it must differ from the seeded t1.
        QVERIFY(!token.isEmpty() && token != "t1");
        checkSignedIn(token, QStringLiteral("Hoşgeldin elma armut"));
        // The file holds exactly one line and nothing else about the learner.
        QCOMPARE(dir->readFile("Config/token"), ("token: " + token + "\n").toUtf8());
        // The initials of "elma armut" in capitals, shown in place of the picture.
        QCOMPARE(panel()->lbl_img_user->text(), QStringLiteral("EA"));
        QCOMPARE(w->lbl_img_user->text(), QStringLiteral("EA"));
        // The panel's label is 100 pixels wide and high, so a radius of 50 makes it a circle. The
        // restore sets other values (see restoreSignsInQuietly), so the two texts cannot be
        // shared.
        QCOMPARE(panel()->lbl_img_user->styleSheet(),
                 QStringLiteral("color : #dddddd; background-color: #2196F3; border: 3px; border-radius: 50px;"));
        QCOMPARE(w->lbl_img_user->styleSheet(),
                 QStringLiteral("color : #dddddd; background-color: #2196F3; border: 3px; border-radius: 27px"));
        QCOMPARE(panel()->lbl_img_user->font().pointSize(), 40);
        QCOMPARE(w->lbl_img_user->font().pointSize(), 20);

        // Sign-out: nothing is asked or sent.
        const int sentBefore = service->requests().size();
        // No answers are queued: the sign-out is expected to open no box.
        ModalAnswerer none;
        panel()->btn_signIn->click();
        checkSignedOut();
        // isNull() is stricter than isEmpty(): the token must be back to a default QString, not
        // just an empty text.
        QVERIFY(w->token.isNull());
        QVERIFY(!QFile::exists(dir->file("Config/token")));
        QCOMPARE(w->examImage, QStringLiteral(":/icon/images/exam.png"));
        QVERIFY(samePicture(panel()->lbl_img_user, ":/icon/images/user1.png"));
        QVERIFY(samePicture(w->lbl_img_user, ":/icon/images/user1.png")); // not the start picture
        QVERIFY(w->lbl_img_user->text().isEmpty());
        QCOMPARE(w->lbl_img_user->styleSheet(), signedOutSheet);
        QCOMPARE(panel()->lbl_img_user->styleSheet(), signedOutSheet);
        QCOMPARE(service->requests().size() - sentBefore, 0);
        QVERIFY(panel()->signInRecord()); // SW stays the last sign-in
    }

    // The 200-pixel panel wraps a long greeting instead of cutting it off.
    void longNameIsShownWhole()
    {
        // This learner has no seeded token, which a sign-in by password does not need.
        startService();
        w = std::make_unique<kivra::MainWindow>();
        {
            ModalAnswerer boxes;
            signIn(boxes, {}, "uzun@okul.test");
        }
        QLabel *line = panel()->lbl_user_account;
        QCOMPARE(line->text(), QStringLiteral("Hoşgeldin Ayşegül Karaosmanoğlu Yılmaz"));
        // The label gets its final geometry from the layout when the panel is shown, so measuring
        // must wait for the exposed window.
        panel()->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel()));
        QVERIFY(panel()->rect().contains(line->geometry()));
        // What the label draws, in the way it draws it.
        const int flags = Qt::AlignCenter | (line->wordWrap() ? Qt::TextWordWrap : 0);
        // The rectangle has the label's real width and 1000 pixels of height as ample room. With
        // wrapping the result grows downwards, a line height per line; without it a long name
        // comes out wider than the label, which is why both sides are compared.
        const QRect needed = line->fontMetrics().boundingRect(QRect(0, 0, line->width(), 1000), flags, line->text());
        QVERIFY2(needed.width() <= line->width() && needed.height() <= line->height(),
                 qPrintable(QStringLiteral("needs %1x%2, has %3x%4")
                                .arg(needed.width()).arg(needed.height()).arg(line->width()).arg(line->height())));
        panel()->hide();
    }

    void closingTheSignInDialogChangesNothing()
    {
        startService();
        w = std::make_unique<kivra::MainWindow>();
        ModalAnswerer boxes;
        // Queued before the click, which blocks until the dialog is gone.
        boxes.escape();
        panel()->btn_signIn->click();
        // Just the dialog itself: closing it brings up no further box.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.title(), QStringLiteral("Giriş Yap"));
        checkSignedOut();
        QVERIFY(w->token.isNull());
        QVERIFY(!QFile::exists(dir->file("Config/token")));
        // The log is empty altogether: neither the start without a token nor the closed dialog
        // sent anything.
        QCOMPARE(service->requests().size(), 0);
        // Still the start picture, so closing the dialog did not run the sign-out path, which
        // would have set user1.png.
        QVERIFY(samePicture(w->lbl_img_user, ":/icon/images/user.png"));
    }

    void signUpLeavesThePanelSignedOut()
    {
        startService();
        w = std::make_unique<kivra::MainWindow>();
        ModalAnswerer boxes;
        boxes.act([](QWidget *widget) {
                 auto *d = qobject_cast<Register *>(widget);
                 QVERIFY(d);
                 d->input_ad->setText("Yeni");
                 d->input_soyad->setText("Öğrenci");
                 d->input_email->setText("yeni@okul.test");
                 d->input_sifre->setText("x");
                 d->input_sifre_r->setText("x");
                 d->button->click();
             })
            .answer("Tamam");
        panel()->btn_register->click();
        // The sign-up dialog and then the information box that "Tamam" answers.
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.icon(), QMessageBox::Information);
        // SW now holds a Register, so signInRecord() gives null even though SW is set. Code that
        // needs a token must go through the record, not test SW.
        QVERIFY(qobject_cast<Register *>(panel()->SW.get()));
        QVERIFY(!panel()->signInRecord());
        checkSignedOut();
        QVERIFY(w->token.isNull());
        // The account does exist on the service: signing up creates the learner but does not sign
        // in.
        QCOMPARE(service->rows("SELECT id FROM users WHERE email = ?", {"yeni@okul.test"}).size(), 1);
    }

    // The sign-in stands for this run, but cannot be kept for the next.
    void missingConfigFolderAtSignIn()
    {
        startService();
        w = std::make_unique<kivra::MainWindow>();
        ModalAnswerer boxes;
        bool stillOpen = false;
        const QString config = dir->file("Config");
        boxes.act([&stillOpen, config](QWidget *widget) {
                 auto *d = qobject_cast<Login *>(widget);
                 // Removed only once the dialog is open, so the window started on a normal folder
                 // and just the saving of the token fails.
                 QVERIFY(QDir(config).removeRecursively());
                 d->input_email->setText("ali@okul.test");
                 d->input_sifre->setText("gizli");
                 d->button->click();
                 // Read before reject(), since the dialog is closed either way afterwards.
                 stillOpen = d->isVisible();
                 d->reject();
             })
            .answer("Tamam");
        panel()->btn_signIn->click();
        // The sign-in dialog and the error box, which opens on top of it during the click.
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.icon(), QMessageBox::Critical);
        QVERIFY(boxes.text().startsWith(QStringLiteral("Oturum bilgisi kaydedilemedi.")));
        QVERIFY(stillOpen);
        // The window and the dialog both hold the new token, yet the panel still reads signed out:
        // the dialog ended by reject(), not by acceptance.
        QVERIFY(!w->token.isEmpty());
        QCOMPARE(w->token, qobject_cast<Login *>(panel()->SW.get())->token);
        checkSignedOut();
        QVERIFY(!QFile::exists(dir->file("Config/token")));
    }

    // A failing exam refresh comes after the dialog has accepted: the
    // sign-in stands.
    void failingExamRefreshAfterAcceptance()
    {
        startService();
        w = std::make_unique<kivra::MainWindow>();
        // The fault is tied to the exam path, so the sign-in request before it gets the service's
        // own reply.
        QVERIFY(service->failNextReply(500, "<html>boom</html>", "/api/v1/user/student/exams", 0, "text/html"));
        ModalAnswerer boxes;
        signIn(boxes, {"Tamam"}); // in case the refresh reports its failure
        // A count of 1 means that only the sign-in dialog came up. The test accepts a silent
        // refresh failure as well as a reported one, but a report must be an error box.
        if (boxes.count() > 1)
            QCOMPARE(boxes.icon(), QMessageBox::Critical);
        boxes.reset();
        QVERIFY(panel()->loginOk);
        const QString token = panel()->signInRecord()->token;
        QCOMPARE(w->token, token);
        QCOMPARE(dir->readFile("Config/token"), ("token: " + token + "\n").toUtf8());
    }

    void signOutWithTheFileAlreadyGone()
    {
        startService();
        w = std::make_unique<kivra::MainWindow>();
        {
            ModalAnswerer boxes;
            signIn(boxes);
        }
        // Deleted behind the program's back: a file that is already gone counts as forgotten, so
        // no box is expected.
        QVERIFY(QFile::remove(dir->file("Config/token")));
        ModalAnswerer none;
        panel()->btn_signIn->click();
        checkSignedOut();
        QVERIFY(w->token.isNull());
        QCOMPARE(w->examImage, QStringLiteral(":/icon/images/exam.png"));
    }

    // A file that cannot be deleted has its token blanked in place, so the
    // next start does not sign the learner in again.
    void signOutBlanksAFileThatCannotBeDeleted()
    {
        startService();
        w = std::make_unique<kivra::MainWindow>();
        {
            ModalAnswerer boxes;
            signIn(boxes);
        }
        // The token here is not the one signed in with, so the blanking has to go by the key and
        // not by the value. The other line must survive; its CRLF comes back as a plain LF.
        dir->writeFile("Config/token", "user: x\r\ntoken: secret\n");
        {
            // The immutable attribute on a folder stops entries from being added or removed, but a
            // file already in it can still be written. Deleting therefore fails while rewriting in
            // place works.
            FrozenFolder frozen(dir->file("Config"));
            // QSKIP returns from the test, and the destructors and cleanup() still run.
            if (!frozen.ok())
                QSKIP("chattr cannot freeze the folder here");
            ModalAnswerer none;
            panel()->btn_signIn->click();
            QVERIFY(QFile::exists(dir->file("Config/token")));
            QCOMPARE(dir->readFile("Config/token"), QByteArray("user: x\ntoken: \n"));
            // In Qt's permission bits 0x0070 is the group and 0x0007 everyone else, so the file
            // that stays behind must be open to its owner only.
            QCOMPARE(QFileInfo(dir->file("Config/token")).permissions() & 0x0077, QFileDevice::Permissions());
        }
        checkSignedOut();
        QVERIFY(w->token.isNull());
    }

    // When neither works the learner is told, and the sign-out still ends.
    void signOutTellsWhenTheTokenCannotBeForgotten()
    {
        startService();
        w = std::make_unique<kivra::MainWindow>();
        {
            ModalAnswerer boxes;
            signIn(boxes);
        }
        QVERIFY(QFile::remove(dir->file("Config/token")));
        // A folder with something in it takes the file's name: it can neither be removed as a file
        // nor opened for writing, so both ways of forgetting the token fail.
        QVERIFY(QDir().mkpath(dir->file("Config/token/inside")));
        ModalAnswerer boxes;
        boxes.answer("Tamam");
        panel()->btn_signIn->click();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.icon(), QMessageBox::Warning);
        QVERIFY(boxes.text().startsWith(QStringLiteral("Oturumunuz kapatıldı")));
        // A single full stop: the message is one sentence, and a second one or an appended detail
        // with a dot in it would fail here.
        QCOMPARE(boxes.text().count(QLatin1Char('.')), 1);
        checkSignedOut();
        QVERIFY(w->token.isNull());
        QCOMPARE(w->examImage, QStringLiteral(":/icon/images/exam.png"));
    }

    // ------------------------------------------------------------ restore

    void restoreSignsInQuietly()
    {
        startService();
        // Of several token lines the last one counts: "old" is passed over and t1 is sent. Lines
        // with other keys are ignored.
        dir->writeFile("Config/token", "user: x\ntoken: old\ntoken: t1\n");
        ModalAnswerer none;
        buildWindow();
        checkSignedIn("t1", QStringLiteral("Hoşgeldin elma armut"));
        Login *record = panel()->signInRecord();
        QCOMPARE(record->kullanici, QStringLiteral("elma armut"));
        QVERIFY(record->userData.is_object() && record->userData.contains("email"));
        // A restore makes the same kind of record as a sign-in through the dialog, without showing
        // it.
        QVERIFY(!record->isVisible());
        // These differ from the dialog's sign-in: #F9F9F9 instead of #dddddd, and a radius of 27
        // for the panel too instead of 50.
        QCOMPARE(panel()->lbl_img_user->styleSheet(),
                 QStringLiteral("color : #F9F9F9; background-color: #2196F3; border: 3px; border-radius: 27px;"));
        QCOMPARE(w->lbl_img_user->styleSheet(),
                 QStringLiteral("color : #F9F9F9; background-color: #2196F3; border: 3px; border-radius: 27px"));
        QCOMPARE(w->lbl_img_user->text(), QStringLiteral("EA"));
        // An accepted restore does not rewrite the file; even the outdated line stays.
        QCOMPARE(dir->readFile("Config/token"), QByteArray("user: x\ntoken: old\ntoken: t1\n"));

        const auto sent = service->requests("/api/v1/user/info");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].value("authorization").toString(), QStringLiteral("Bearer t1"));
        // The service logs the form as a JSON array of [name, value] pairs, so [0][0] is the first
        // field's name. The value depends on the machine and is not compared.
        const QJsonArray fields = QJsonDocument::fromJson(sent[0].value("fields").toString().toUtf8()).array();
        QCOMPARE(fields.size(), 1);
        QCOMPARE(fields[0].toArray()[0].toString(), QStringLiteral("mac_address"));
    }

    void restoreSendsATokenHoldingAColon()
    {
        startService();
        // Only the first colon separates key and value, so the token sent is "a:b" and not "a".
        // The line also lacks its final newline.
        dir->writeFile("Config/token", "token: a:b");
        buildWindow();
        checkSignedIn("a:b", QStringLiteral("Hoşgeldin ılık irmik"));
        // The capitals of "ılık irmik" are expected as two plain I's: the i does not become a
        // dotted İ.
        QCOMPARE(w->lbl_img_user->text(), QStringLiteral("II"));
    }

    // Nothing is sent without a stored token.
    void restoreWithoutAStoredToken_data()
    {
        QTest::addColumn<QByteArray>("content"); // "-": no file at all
        QTest::newRow("no file") << QByteArray("-");
        // What blanking leaves behind, so this row also covers the start after such a sign-out.
        QTest::newRow("emptied line") << QByteArray("token: \n");
        QTest::newRow("key and blanks") << QByteArray("token:   ");
        // The key must match in case and stand at the very start of the line: neither "Token:" nor
        // an indented "token:" is a token line, though t1 itself would be accepted.
        QTest::newRow("other spellings only") << QByteArray("Token: t1\n token: t1\n");
    }
    void restoreWithoutAStoredToken()
    {
        QFETCH(QByteArray, content);
        startService();
        if (content != "-")
            dir->writeFile("Config/token", content);
        ModalAnswerer none;
        buildWindow();
        checkSignedOut();
        QVERIFY(w->token.isNull());
        QCOMPARE(service->requests("/api/v1/user/info").size(), 0);
        // A start without a usable token does not tidy up the file.
        if (content != "-")
            QCOMPARE(dir->readFile("Config/token"), content);
    }

    // A refusal ("ok" present and not true) empties the token lines; every
    // other failure leaves the file for the next start.
    void restoreFailures_data()
    {
        QTest::addColumn<QByteArray>("fault"); // "revoke": the service's own refusal
        QTest::addColumn<bool>("blanked");
        QTest::newRow("revoked token") << QByteArray("revoke") << true;
        QTest::newRow("ok false, no description") << QByteArray(R"({"ok": false})") << true;
        // The text "true" is not the boolean true, so it counts as a refusal even though a usable
        // name comes with it.
        QTest::newRow("ok as text") << QByteArray(R"({"ok": "true", "result": {"user_fullname": "A"}})") << true;
        QTest::newRow("ok null") << QByteArray(R"({"ok": null, "description": "x"})") << true;
        // Without "ok" there is no verdict from the service, so the token is kept although the
        // panel stays signed out.
        QTest::newRow("no ok") << QByteArray(R"({"result": {"user_fullname": "A"}})") << false;
        QTest::newRow("not JSON") << QByteArray("<html>502</html>") << false;
        QTest::newRow("not an object") << QByteArray("[true]") << false;
        // From here on the service does accept, but the reply lacks a usable name: no sign-in, and
        // no reason to drop the token either.
        QTest::newRow("no result") << QByteArray(R"({"ok": true})") << false;
        QTest::newRow("no name") << QByteArray(R"({"ok": true, "result": {"email": "a@b"}})") << false;
        QTest::newRow("name not a text") << QByteArray(R"({"ok": true, "result": {"user_fullname": ["A"]}})") << false;
    }
    void restoreFailures()
    {
        QFETCH(QByteArray, fault);
        QFETCH(bool, blanked);
        startService();
        // After the revocation the service words its own refusal. The other rows replace the body
        // but keep status 200, so the outcome rests on the body alone.
        if (fault == "revoke")
            QVERIFY(service->revokeToken("t1"));
        else
            QVERIFY(service->failNextReply(200, fault, "/api/v1/user/info"));
        // Mixed content shows what blanking does to the rest: CRLF becomes LF, the other keys
        // stay, and the missing final newline is not added. In the rows that are not blanked the
        // bytes must be identical.
        const QByteArray before("lang: tr\r\ntoken: t1\r\nx: y");
        dir->writeFile("Config/token", before);
        ModalAnswerer none;
        buildWindow();
        checkSignedOut();
        QVERIFY(w->token.isNull());
        // A failed restore leaves no record behind, unlike a sign-out, after which SW keeps the
        // last one.
        QVERIFY(!panel()->SW);
        QVERIFY(samePicture(w->lbl_img_user, ":/icon/images/user.png"));
        // Exactly one request: a failed restore is not tried again during the same start.
        QCOMPARE(service->requests("/api/v1/user/info").size(), 1);
        QCOMPARE(dir->readFile("Config/token"), blanked ? QByteArray("lang: tr\ntoken: \nx: y") : before);
    }

    void restoreWithTheServiceUnreachable()
    {
        dir->writeFile("Config/token", "token: t1\n");
        ModalAnswerer none;
        buildWindow(); // the tests' address refuses connections
        checkSignedOut();
        QVERIFY(w->token.isNull());
        // A connection that fails says nothing about the token, so it stays for the next start.
        QCOMPARE(dir->readFile("Config/token"), QByteArray("token: t1\n"));
    }

    void restoreRefusesALinkInPlace()
    {
        startService();
        dir->writeFile("elsewhere", "token: t1\n");
        // QFile::link() makes a symbolic link here. Its target holds a token the running service
        // would accept, so if the link were followed the panel would be signed in.
        QVERIFY(QFile::link(dir->file("elsewhere"), dir->file("Config/token")));
        ModalAnswerer none;
        buildWindow();
        checkSignedOut();
        QCOMPARE(service->requests("/api/v1/user/info").size(), 0);
    }

    // ------------------------------------------------------------ in the background

    // The service thinks for seconds: the window is built at once and takes
    // keys meanwhile; the reply signs the panel in when it comes, and the
    // badge then counts the learner's open exams.
    void restoreWaitsInTheBackground()
    {
        startService();
        QVERIFY(service->seed(R"({"exams": [{"id": 3, "name": "Vize", "exam_time": 45, "start": -600, "due": 3600}]})"));
        // The delay outlasts the time allowed below: at most 2000 ms for building the window and
        // 1500 ms for the key make 3500, so the restore should still be waiting when that is
        // checked after the typing.
        QVERIFY(service->delayNextReply(4000, "/api/v1/user/info"));
        dir->writeFile("Config/token", "token: t1\n");
        ModalAnswerer none;
        QElapsedTimer clock;
        clock.start();
        w = std::make_unique<kivra::MainWindow>();
        // A restore that held the constructor would take the full 4000 ms.
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(panel()->restoreWaiting());
        w->new_();
        QPointer<kivra::CodeEditor> editor = w->textPad;
        QVERIFY(editor);
        postKey(editor, Qt::Key_A, "a");
        // The posted key is taken only if the event loop is free, so the text appearing shows that
        // the wait does not block the window.
        QTRY_COMPARE_WITH_TIMEOUT(editor->text(), QStringLiteral("a"), 1500);
        // Typed while the service was still thinking.
        QVERIFY(panel()->restoreWaiting());
        checkSignedOut();
        QVERIFY(w->token.isNull());
        QCOMPARE(w->examImage, QStringLiteral(":/icon/images/exam.png"));

        QTRY_VERIFY_WITH_TIMEOUT(panel()->loginOk, 10000);
        // Waited for after loginOk, because the badge refresh starts out of the restored sign-in;
        // the count is not settled before it ends.
        QTRY_VERIFY_WITH_TIMEOUT(!w->examRefreshWaiting(), 10000);
        checkSignedIn("t1", QStringLiteral("Hoşgeldin elma armut"));
        QCOMPARE(w->lbl_exam_text->text(), QStringLiteral("1"));
        QCOMPARE(w->exCount, 1);
        // One restore and one refresh: waiting in the background must not double the requests.
        QCOMPARE(service->requests("/api/v1/user/info").size(), 1);
        QCOMPARE(service->requests("/api/v1/user/student/exams").size(), 1);
        QCOMPARE(dir->readFile("Config/token"), QByteArray("token: t1\n"));
        QCOMPARE(editor->text(), QStringLiteral("a"));
    }

    // A refusal blanks the token when it comes, not before.
    void refusedRestoreBlanksTheTokenWhenTheReplyComes()
    {
        startService();
        QVERIFY(service->revokeToken("t1"));
        QVERIFY(service->delayNextReply(2000, "/api/v1/user/info"));
        dir->writeFile("Config/token", "a: b\ntoken: t1\n");
        ModalAnswerer none;
        w = std::make_unique<kivra::MainWindow>();
        // The service logs a request when it arrives and holds back only the reply. From here the
        // request is known to be out and unanswered.
        QTRY_COMPARE_WITH_TIMEOUT(service->requests("/api/v1/user/info").size(), 1, 5000);
        QVERIFY(panel()->restoreWaiting());
        QCOMPARE(dir->readFile("Config/token"), QByteArray("a: b\ntoken: t1\n"));
        QTRY_VERIFY_WITH_TIMEOUT(!panel()->restoreWaiting(), 10000);
        // Only the token line changes; the refusal leaves the other key in place.
        QCOMPARE(dir->readFile("Config/token"), QByteArray("a: b\ntoken: \n"));
        checkSignedOut();
        QVERIFY(w->token.isNull());
        // The badge refresh belongs to a successful restore, so none follows a refusal.
        QCOMPARE(service->requests("/api/v1/user/student/exams").size(), 0);
    }

    // What the learner does while the restore waits stands: a sign-in
    // through the dialog is neither replaced by the restored one nor has its
    // new token blanked by a late refusal; a sign-out that follows it is not
    // undone; a window gone takes its reply with it; a sign-in dialog open
    // when the reply comes is not replaced under the learner.
    void lateRestoreReplyIsDropped_data()
    {
        // The text picks the branch in the test; both values that begin with "sign in" share the
        // first one.
        QTest::addColumn<QString>("meanwhile"); // "sign in", "sign in and out", "window gone", "dialog open"
        QTest::addColumn<bool>("revoked");
        QTest::newRow("sign-in, restore accepted") << "sign in" << false;
        QTest::newRow("sign-in, restore refused") << "sign in" << true;
        QTest::newRow("sign-in and out, restore accepted") << "sign in and out" << false;
        QTest::newRow("window gone, restore refused") << "window gone" << true;
        QTest::newRow("sign-in dialog open, restore accepted") << "dialog open" << false;
    }
    void lateRestoreReplyIsDropped()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, revoked);
        startService();
        if (revoked)
            QVERIFY(service->revokeToken("t1"));
        // Only the info path is delayed, so the sign-in made in the meantime gets its reply at
        // once and is done before the restore's.
        QVERIFY(service->delayNextReply(2500, "/api/v1/user/info"));
        dir->writeFile("Config/token", "token: t1\n");
        w = std::make_unique<kivra::MainWindow>();
        QVERIFY(panel()->restoreWaiting());
        QString token;
        if (meanwhile.startsWith("sign in")) {
            {
                ModalAnswerer boxes;
                // Another learner than the owner of t1: a restore that came through late would
                // show in the greeting and in the token.
                signIn(boxes, {}, "iz@okul.test");
            }
            token = panel()->signInRecord()->token;
            QVERIFY(!token.isEmpty() && token != "t1");
            if (meanwhile == "sign in and out") {
                // The sign-out also happens while the restore is still out, so the late acceptance
                // finds the panel signed out, just as it was when the request was sent.
                ModalAnswerer none;
                panel()->btn_signIn->click();
                checkSignedOut();
            }
        } else if (meanwhile == "dialog open") {
            // The reply comes while the learner is still typing in the
            // dialog; the dialog is then closed without signing in.
            ModalAnswerer boxes;
            // A failing check in the callback returns from the callback alone; this flag shows
            // that it got past the reply.
            bool replyCame = false;
            boxes.act([this, &replyCame](QWidget *widget) {
                auto *d = qobject_cast<Login *>(widget);
                QVERIFY(d);
                // This runs an event loop inside the dialog's own, so the restore's reply is
                // handled while the dialog is open.
                QTRY_VERIFY_WITH_TIMEOUT(!panel()->restoreWaiting(), 10000);
                replyCame = true;
                QVERIFY(d->isVisible());
                d->reject();
            });
            panel()->btn_signIn->click();
            QVERIFY(replyCame);
            checkSignedOut();
            QVERIFY(w->token.isNull());
        } else {
            // The window is destroyed with its request still out; the wait below would bring up a
            // reply handler that still reached for it.
            w.reset();
        }
        ModalAnswerer none;
        // Well past the reply.
        QTest::qWait(4000);
        // The reply was dropped and not asked for again.
        QCOMPARE(service->requests("/api/v1/user/info").size(), 1);
        if (meanwhile == "sign in") {
            checkSignedIn(token, QStringLiteral("Hoşgeldin ılık irmik"));
            // In the refused row this is the main point: the refusal was for t1, so the new token
            // must not be blanked.
            QCOMPARE(dir->readFile("Config/token"), ("token: " + token + "\n").toUtf8());
        } else if (meanwhile == "sign in and out") {
            checkSignedOut();
            QVERIFY(w->token.isNull());
            QVERIFY(!QFile::exists(dir->file("Config/token")));
        } else if (meanwhile == "dialog open") {
            checkSignedOut();
            // The acceptance was dropped, not the token: the file still signs the learner in at
            // the next start.
            QCOMPARE(dir->readFile("Config/token"), QByteArray("token: t1\n"));
        } else {
            // The refusal would have blanked this line, but its handling went with the window.
            QCOMPARE(dir->readFile("Config/token"), QByteArray("token: t1\n"));
        }
    }

    // The badge's timed refresh waits in the background: the learner types
    // on, and the count changes when the list comes.
    void timedBadgeRefreshWaitsInTheBackground()
    {
        startService();
        dir->writeFile("Config/token", "token: t1\n");
        // Waits for the first refresh too, so the delay queued below is not used up by it and the
        // count taken below already includes it.
        buildWindow();
        QVERIFY(panel()->loginOk);
        QCOMPARE(w->lbl_exam_text->text(), QStringLiteral("0"));
        QVERIFY(service->seed(R"({"exams": [{"id": 3, "name": "Vize", "exam_time": 45, "start": -600, "due": 3600}]})"));
        QVERIFY(service->delayNextReply(4000, "/api/v1/user/student/exams"));
        const int before = service->requests("/api/v1/user/student/exams").size();
        w->new_();
        QPointer<kivra::CodeEditor> editor = w->textPad;
        // The badge timer's next tick is the 180th.
        w->time_left_int = 1;
        // With one tick left, the next one starts the refresh.
        QTRY_VERIFY_WITH_TIMEOUT(w->examRefreshWaiting(), 3000);
        // The countdown starts again when the request goes out, not when the reply comes.
        QCOMPARE(w->time_left_int, kivra::DURATION_INT);
        postKey(editor, Qt::Key_B, "b");
        QTRY_COMPARE_WITH_TIMEOUT(editor->text(), QStringLiteral("b"), 1500);
        QVERIFY(w->examRefreshWaiting());
        QCOMPARE(w->lbl_exam_text->text(), QStringLiteral("0"));

        // Another 180th tick while it waits starts no second request.
        w->time_left_int = 1;
        // The counter back at its full value proves that the second tick ran, while the first
        // refresh is still held by the service.
        QTRY_COMPARE_WITH_TIMEOUT(w->time_left_int, kivra::DURATION_INT, 3000);
        QVERIFY(w->examRefreshWaiting());

        QTRY_VERIFY_WITH_TIMEOUT(!w->examRefreshWaiting(), 10000);
        QCOMPARE(w->lbl_exam_text->text(), QStringLiteral("1"));
        QCOMPARE(w->examImage, QStringLiteral(":/icon/images/exam_number.png"));
        QCOMPARE(w->exCount, 1);
        QCOMPARE(w->examList.size(), size_t(1));
        // Gives a wrongly started second request time to reach the log before the count is
        // compared.
        QTest::qWait(300);
        QCOMPARE(service->requests("/api/v1/user/student/exams").size(), before + 1);
        QCOMPARE(editor->text(), QStringLiteral("b"));
    }

    // A refresh that comes back after a sign-out, or after the window went,
    // changes nothing.
    void badgeRefreshAfterSignOutIsDropped_data()
    {
        QTest::addColumn<bool>("windowGone");
        QTest::newRow("signed out meanwhile") << false;
        QTest::newRow("window gone meanwhile") << true;
    }
    void badgeRefreshAfterSignOutIsDropped()
    {
        QFETCH(bool, windowGone);
        startService();
        dir->writeFile("Config/token", "token: t1\n");
        buildWindow();
        QVERIFY(panel()->loginOk);
        QVERIFY(service->seed(R"({"exams": [{"id": 3, "name": "Vize", "exam_time": 45, "start": -600, "due": 3600}]})"));
        QVERIFY(service->delayNextReply(2000, "/api/v1/user/student/exams"));
        const int before = service->requests("/api/v1/user/student/exams").size();
        // Called directly instead of through the timer, which makes the start of the request
        // exact.
        w->refreshExamBadgeInBackground();
        QVERIFY(w->examRefreshWaiting());
        // The request has reached the service before the sign-out or the window's end, so the
        // reply is certain to come after it.
        QTRY_COMPARE_WITH_TIMEOUT(service->requests("/api/v1/user/student/exams").size(), before + 1, 5000);
        if (windowGone) {
            w.reset();
            // 3500 ms is well past the 2000 ms delay, so a handler that wrongly outlived the
            // window would have run by now.
            QTest::qWait(3500);
            return; // nothing ran on the window that went
        }
        ModalAnswerer none;
        panel()->btn_signIn->click();
        checkSignedOut();
        // The late reply still ends the waiting state, which would otherwise hold back later
        // refreshes; only its content is dropped.
        QTRY_VERIFY_WITH_TIMEOUT(!w->examRefreshWaiting(), 10000);
        QCOMPARE(w->examImage, QStringLiteral(":/icon/images/exam.png"));
        QCOMPARE(w->lbl_exam_text->text(), QString());
        // One exam is seeded, so a reply that was used would leave 1 here and in the count.
        QCOMPARE(w->examList.size(), size_t(0));
        QCOMPARE(w->exCount, 0);
        // The next refresh goes out as usual (signed out: nothing is asked).
        w->refreshExamBadgeInBackground();
        // Signed out, the call returns without starting a request, so there is nothing to wait
        // for.
        QVERIFY(!w->examRefreshWaiting());
        QCOMPARE(service->requests("/api/v1/user/student/exams").size(), before + 1);
    }

    // After a restore the panel signs out like after a sign-in.
    void signOutAfterARestore()
    {
        startService();
        dir->writeFile("Config/token", "token: t1\n");
        buildWindow();
        QVERIFY(panel()->loginOk);
        ModalAnswerer none;
        panel()->btn_signIn->click();
        checkSignedOut();
        // The file was written by hand here, not by a sign-in; the sign-out deletes it all the
        // same.
        QVERIFY(!QFile::exists(dir->file("Config/token")));
        QVERIFY(w->token.isNull());
    }
};

// Creates the QApplication that the widgets need before running the slots. The .moc file is
// included because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestAccount)
#include "tst_account.moc"
