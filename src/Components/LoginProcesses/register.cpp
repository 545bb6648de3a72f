/*
 * Builds the sign-up form and sends one account request to the service. The constructor creates
 * the configuration first, because the form takes its font from it, and the button then starts the
 * whole exchange. Input is checked locally before the request goes out; after that, each outcome
 * ends in a message box. Only a confirmed sign-up accepts the dialog; after any other outcome it
 * stays open with the entries intact for another try. No token is stored here, so a new account
 * still has to sign in.
 */
#include "register.h"

#include "Components/MessageBox/messagebox.h"
#include "login.h"
#include "net/webclient.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Register::Register() : QDialog(nullptr), c(std::make_unique<Configuration>())
{
    setUI();
}

Register::~Register() = default;

void Register::setUI()
{
    const QFont font(c->getEditorFont(), c->getEditorFontSize());
    groupBox = setUpAccountDialog(this, QStringLiteral("Kayıt Ol"), QSize(330, 290), font);

    // Positions are fixed by hand inside the panel: labels start at x 30, fields at 100. Rows are
    // 30 apart and fields 25 high, so the field at y 60 ends at 85, five pixels above the next.
    auto label = [&](const QString &text, int y) {
        auto *l = new QLabel(text, groupBox);
        l->setFont(font);
        l->move(30, y);
        return l;
    };
    auto field = [&](const QString &placeholder, int y, QLineEdit::EchoMode echo) {
        auto *e = new QLineEdit(groupBox);
        e->setFont(font);
        e->setGeometry(100, y, 170, 25);
        e->setPlaceholderText(placeholder);
        e->setEchoMode(echo);
        return e;
    };
    ad = label(QStringLiteral("Ad: "), 30);
    input_ad = field(QStringLiteral("Adı"), 30, QLineEdit::Normal);
    soyad = label(QStringLiteral("Soyad: "), 60);
    input_soyad = field(QStringLiteral("Soyadı"), 60, QLineEdit::Normal);
    email = label(QStringLiteral("E-mail: "), 90);
    input_email = field(QStringLiteral("E-mail"), 90, QLineEdit::Normal);
    sifre = label(QStringLiteral("Şifre: "), 120);
    input_sifre = field(QStringLiteral("Şifre"), 120, QLineEdit::Password);
    sifre_r = label(QStringLiteral("Şifre: "), 150);
    input_sifre_r = field(QStringLiteral("Şifre Tekrar"), 150, QLineEdit::Password);

    button = new QPushButton(QStringLiteral("Kayıt Ol"), groupBox);
    button->setFont(font);
    button->setGeometry(90, 200, 100, 40);
    button->setStyleSheet(dialogButtonStyle());
    connect(button, &QPushButton::clicked, this, [this] { register_(); });
    // Comes after the fixed size is set, since the middle position depends on the dialog's size.
    center();
}

void Register::center() { centerOnPrimaryScreen(this); }

// The two name parts travel as one value joined by a space: "Ali" and "Demir" become "Ali Demir".
// The repeated password is not sent.
QVector<QPair<QString, QString>> Register::signupFields(const QString &firstName, const QString &surname,
                                                        const QString &mail, const QString &password)
{
    return {
        {QStringLiteral("group"), QStringLiteral("student")},
        {QStringLiteral("user_fullname"), firstName + QLatin1Char(' ') + surname},
        {QStringLiteral("email"), mail},
        {QStringLiteral("password"), password},
    };
}

void Register::register_()
{
    const QString firstName = input_ad->text();
    const QString surname = input_soyad->text();
    const QString mail = input_email->text();
    const QString password = input_sifre->text();
    const QString again = input_sifre_r->text();
    // Service texts pass through here too, so plain text keeps any markup in them from being
    // interpreted.
    auto show = [](const QString &text, QMessageBox::Icon icon) {
        CustomizeMessageBox_Ok(text, icon, Qt::PlainText);
    };
    if (firstName.isEmpty() || surname.isEmpty() || mail.isEmpty() || password.isEmpty() || again.isEmpty()) {
        show(QStringLiteral("Metin kutuları boş geçilemez."), QMessageBox::Critical);
        return;
    }
    // The comparison is exact, including case: "Abc1" and "abc1" stop here, before any request.
    if (password != again) {
        show(QStringLiteral("Şifreler birbirinin aynısı değil."), QMessageBox::Critical);
        return;
    }
    try {
        const webclient::Envelope reply = webclient::readEnvelope(
            webclient::postForm(QStringLiteral("/api/v1/user/signup"),
                                signupFields(firstName, surname, mail, password)),
            true);
        if (reply.outcome == webclient::Outcome::Refusal) {
            show(reply.description, QMessageBox::Critical);
            return;
        }
        if (reply.outcome == webclient::Outcome::Failure) {
            show(reply.errorText, QMessageBox::Critical);
            return;
        }
        const auto &result = reply.result;
        // The iterator is read only after the object, presence and string tests pass in that
        // order. A result of {"message": 5} fails the last one and is reported as lacking a
        // confirmation.
        const auto message = result.is_object() ? result.find("message") : result.end();
        if (!result.is_object() || message == result.end() || !message->is_string()) {
            show(QStringLiteral("Sunucunun yanıtında hesabın oluşturulduğunu bildiren bir ileti yok."),
                 QMessageBox::Critical);
            return;
        }
        show(QStringLiteral("Tebrikler! ") + QString::fromStdString(message->get<std::string>()),
             QMessageBox::Information);
        // Ends the caller's exec() once the learner has closed the congratulation.
        accept();
    } catch (const std::exception &e) {
        show(QString::fromUtf8(e.what()), QMessageBox::Critical);
    }
}
