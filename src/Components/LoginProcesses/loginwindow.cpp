#include "loginwindow.h"

#include "Components/MessageBox/messagebox.h"
#include "avatar.h"
#include "kivra.h"
#include "login.h"
#include "machineid.h"
#include "net/webclient.h"
#include "register.h"
#include "userlabel.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>
#include <functional>

namespace {

// No error leaves a button's slot: it is printed as one line and the panel
// goes on (a dialog that cannot be built, for instance from an unreadable
// settings file).
void guarded(const char *operation, const std::function<void()> &run)
{
    try {
        run();
    } catch (const std::exception &e) {
        std::printf("error %s: %s\n", operation, e.what());
        std::fflush(stdout);
    }
}

} // namespace

LoginWindow::LoginWindow(kivra::MainWindow *parent_, UserLabel *parentImage_)
    : QDialog(nullptr), parent(parent_), parentImage(parentImage_), userColor(avatar::colourTable()),
      c(std::make_unique<Configuration>())
{
    returnValue = 0;
    loginOk = false;
    btn_signIn = new QPushButton(QStringLiteral("Oturum Aç"), this);
    btn_register = new QPushButton(QStringLiteral("Kayıt Ol"), this);
    lbl_img_user = new QLabel(this);
    lbl_user_account = new QLabel(QStringLiteral("Oturum açılmadı"), this);
    // The account line shows the learner's name: never markup, and wrapped
    // rather than cut off at the narrow panel's edge.
    lbl_user_account->setTextFormat(Qt::PlainText);
    lbl_user_account->setWordWrap(true);
    lbl_user_account->setAlignment(Qt::AlignCenter);
    retranslateUi(this);
    setupUi(this);
    connect(btn_signIn, &QPushButton::clicked, this,
            [this] { guarded("UserSignInClick", [this] { UserSignInClick(); }); });
    connect(btn_register, &QPushButton::clicked, this,
            [this] { guarded("UserRegisterClick", [this] { UserRegisterClick(); }); });
    // Not the main window's child widget, but it goes with it.
    if (parent)
        connect(parent, &QObject::destroyed, this, [this] { delete this; });
}

LoginWindow::~LoginWindow() = default;

void LoginWindow::retranslateUi(QWidget *)
{
    setStyleSheet(QStringLiteral("Background-color:#F6FBE6; border:none;"));
    setWindowTitle(QStringLiteral(" "));
    setFixedSize(200, 270);
}

void LoginWindow::setupUi(QWidget *Form)
{
    Form->setObjectName(QStringLiteral("Form"));
    Form->setWindowFlags(Qt::FramelessWindowHint | Qt::Popup);
    lbl_img_user->setPixmap(QPixmap(QStringLiteral(":/icon/images/user1.png")));
    lbl_img_user->setScaledContents(true);
    lbl_img_user->setFixedSize(100, 100);
    btn_register->setFixedHeight(40);
    btn_register->setCursor(Qt::PointingHandCursor);
    btn_signIn->setFixedHeight(40);
    btn_signIn->setCursor(Qt::PointingHandCursor);
    btn_register->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: #008891;color:white; border: 1px solid; border:transparent; "
        "border-radius: 8px 8px 8px 8px;} QPushButton:pressed { background-color: #5eaaa8; } "));
    btn_signIn->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: #ad6c80; color:white; border: 1px solid; border:transparent; "
        "border-radius: 8px 8px 8px 8px;} QPushButton:pressed { background-color: #ee99a0; }"));
    lbl_user_account->setStyleSheet(QStringLiteral("color:grey"));

    auto *layout = new QVBoxLayout(Form);
    layout->addWidget(lbl_img_user, 0, Qt::AlignHCenter);
    // The whole row, its text centred in it, so a long name can wrap.
    layout->addWidget(lbl_user_account);
    layout->addWidget(btn_register);
    layout->addWidget(btn_signIn);
}

Login *LoginWindow::signInRecord() const { return qobject_cast<Login *>(SW.get()); }

// ------------------------------------------------------------ sign-in state

void LoginWindow::showSignedIn(const QString &name, bool restored)
{
    lbl_user_account->setText(QStringLiteral("Hoşgeldin ") + name);
    lbl_user_account->adjustSize();
    avatar::showSignedIn(lbl_img_user, parentImage, avatar::badgeFor(name, userColor),
                         restored ? avatar::Form::Restore : avatar::Form::SignIn);
    btn_register->hide();
    loginOk = true;
    btn_signIn->setText(QStringLiteral("Çıkış Yap"));
}

void LoginWindow::UserSignInClick()
{
    if (loginOk) {
        signOut();
        return;
    }
    SW = std::make_unique<Login>(parent);
    Login *record = signInRecord();
    if (record->exec() != QDialog::Accepted)
        return;
    showSignedIn(record->kullanici, false);
}

void LoginWindow::signOut()
{
    lbl_user_account->setText(QStringLiteral("Oturum açılmadı"));
    lbl_user_account->adjustSize();
    avatar::showSignedOut(lbl_img_user, parentImage);
    btn_signIn->setText(QStringLiteral("Oturum Aç"));
    loginOk = false;
    btn_register->show();

    // A stored sign-in that outlives the sign-out would come back at the next
    // start: when the file cannot go, its token is blanked in place, and when
    // that fails too the learner is told.
    bool forgotten = true;
    const QString path = tokenfile::path();
    const QFileInfo info(path);
    if ((info.exists() || info.isSymLink()) && !QFile::remove(path)) {
        try {
            QByteArray content;
            if (tokenfile::read(path, &content))
                tokenfile::write(path, tokenfile::withToken(content, QString(), false), true);
        } catch (const std::exception &) {
            forgotten = false;
        }
    }
    if (parent) {
        parent->token = QString();
        parent->setExamImage();
    }
    if (!forgotten)
        CustomizeMessageBox_Ok(QStringLiteral("Oturumunuz kapatıldı, ancak kayıtlı oturum bilgisi silinemediği "
                                              "için program bir sonraki açılışta oturumunuzu yeniden açabilir."),
                               QMessageBox::Warning, Qt::PlainText);
}

void LoginWindow::UserRegisterClick()
{
    SW = std::make_unique<Register>();
    SW->exec();
}

// ------------------------------------------------------------ restore

void LoginWindow::readToken()
{
    // Whatever goes wrong, the program starts signed out and says nothing.
    try {
        const QString path = tokenfile::path();
        QByteArray content;
        if (!tokenfile::read(path, &content))
            return;
        const QString stored = tokenfile::storedToken(content);
        if (stored.isEmpty())
            return;
        // In the background: the start page and the main window keep taking
        // keys while a slow service thinks.
        m_restoreWaiting = true;
        webclient::postFormInBackground(QStringLiteral("/api/v1/user/info"),
                                        {{QStringLiteral("mac_address"), machineid::macAddressText()}}, stored,
                                        this, [this, stored](const webclient::Reply &reply) {
                                            m_restoreWaiting = false;
                                            takeRestoreReply(stored, reply);
                                        });
    } catch (const std::exception &) {
    }
}

void LoginWindow::takeRestoreReply(const QString &stored, const webclient::Reply &r)
{
    try {
        // What the learner did meanwhile stands: a sign-in (the file then
        // holds its new token), a sign-out (the file is gone or blanked).
        const QString path = tokenfile::path();
        QByteArray content;
        if (loginOk || (parent && !parent->token.isNull()) || !tokenfile::read(path, &content)
            || tokenfile::storedToken(content) != stored)
            return;
        const webclient::Envelope reply = webclient::readEnvelope(r, true);
        const auto &doc = reply.document;
        if (doc.is_object() && doc.contains("ok") && !webclient::okIsTrue(doc["ok"])) {
            // Refused: the token is no longer good; later starts need not ask.
            tokenfile::write(path, tokenfile::withToken(content, QString(), false));
            return;
        }
        if (reply.outcome != webclient::Outcome::Success || !reply.result.is_object())
            return;
        const auto name = reply.result.find("user_fullname");
        if (name == reply.result.end() || !name->is_string())
            return;
        // A sign-in or sign-up dialog the learner has open is not replaced
        // under its feet; that dialog decides.
        if (SW && SW->isVisible())
            return;
        SW = std::make_unique<Login>(parent);
        Login *record = signInRecord();
        record->kullanici = QString::fromStdString(name->get<std::string>());
        record->userData = reply.result;
        record->token = stored;
        if (parent)
            parent->token = stored;
        showSignedIn(record->kullanici, true);
        // The badge's refresh with the restored token, in the background too.
        if (parent)
            parent->refreshExamBadgeInBackground();
    } catch (const std::exception &) {
    }
}
