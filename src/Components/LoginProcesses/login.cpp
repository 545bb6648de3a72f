/*
 * Signs the learner in and keeps the session token in a small text file of "key: value" lines. A
 * sign-in posts the form, checks the whole reply, copies the token to this window and the main
 * window, then stores it. Storing reads the file, exchanges its token line in memory and writes
 * everything back, so other lines survive. File errors are thrown as tokenfile::Error with text
 * meant for the learner. Two helpers for the look of dialogs are shared with the other account
 * windows.
 */
#include "login.h"

#include "Components/MessageBox/messagebox.h"
#include "kivra.h"
#include "machineid.h"
#include "net/webclient.h"
#include "safefiles.h"
#include "textrules.h"
#include "ui/screenfit.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QVBoxLayout>

#include <sys/utsname.h>

// ================================================================ token file

namespace tokenfile {

namespace {

const QByteArray tokenKey("token");

QString fileError(const char *what, const QString &reason)
{
    // Adds the system's reason in brackets only when there is one, so the message never ends in
    // "()".
    return QString::fromUtf8(what) + (reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason));
}

void refuseLink(const QString &path)
{
    // isSymLink looks at the path itself, so a link is refused even when its target does not
    // exist. Both read and write call this before they open the file.
    if (QFileInfo(path).isSymLink())
        throw Error(QStringLiteral("Oturum bilgisi dosyasının yerinde bir bağlantı var; güvenlik için "
                                   "kullanılmadı: %1").arg(path).toStdString());
}

QByteArray keyOf(const QByteArray &line)
{
    // The key is taken exactly as written, with no trimming: "token: x" gives "token", but "token
    // : x" gives "token " and is not a token line. A line without a colon is its own key,
    // including its line end.
    const int colon = line.indexOf(':');
    return colon < 0 ? line : line.left(colon);
}

} // namespace

QString path()
{
    return QDir::cleanPath(Configuration::checkPath(Configuration::getHomeDir()) + QStringLiteral("/Config/token"));
}

// Accepts "\n", "\r\n" and a lone "\r" as line ends and turns each into "\n". "a\r\nb\rc" gives
// "a\n", "b\n" and "c"; the last keeps no line end because it had none.
QList<QByteArray> splitLines(const QByteArray &content)
{
    QList<QByteArray> lines;
    QByteArray line;
    for (int i = 0; i < content.size(); ++i) {
        const char ch = content.at(i);
        if (ch == '\n' || ch == '\r') {
            // Steps over the "\n" of a pair; otherwise "\r\n" would produce an extra empty line.
            if (ch == '\r' && i + 1 < content.size() && content.at(i + 1) == '\n')
                ++i;
            line.append('\n');
            lines.append(line);
            line.clear();
        } else {
            line.append(ch);
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

bool isTokenLine(const QByteArray &line) { return keyOf(line) == tokenKey; }

// The last token line wins: "token: a\ntoken: b\n" gives "b". A null result means that there is no
// token line at all, while an empty but non-null one means a line without a value.
QString storedToken(const QByteArray &content)
{
    QString value;
    for (const QByteArray &line : splitLines(content)) {
        if (!isTokenLine(line))
            continue;
        const int colon = line.indexOf(':');
        // For "token: abc\n" the colon is at 5, the rest is " abc\n", and stripping leaves "abc".
        value = textrules::strip(colon < 0 ? QString(QLatin1String("")) : QString::fromUtf8(line.mid(colon + 1)));
        // Keeps a line with an empty value distinct from a missing line, should strip return a
        // null text.
        if (value.isNull())
            value = QLatin1String("");
    }
    return value;
}

// Replaces every token line, so duplicates end up with the same value, and keeps the other lines
// in their order.
QByteArray withToken(const QByteArray &content, const QString &token, bool appendWhenMissing)
{
    const QByteArray newLine = "token: " + token.toUtf8() + '\n';
    QByteArray out;
    bool replaced = false;
    for (const QByteArray &line : splitLines(content)) {
        if (isTokenLine(line)) {
            out += newLine;
            replaced = true;
        } else {
            out += line;
        }
    }
    if (!replaced && appendWhenMissing) {
        // Without this, a last line with no line end would run into the new one: "a: 1" has to
        // become "a: 1\ntoken: T\n", not "a: 1token: T\n".
        if (!out.isEmpty() && !out.endsWith('\n'))
            out += '\n';
        out += newLine;
    }
    return out;
}

bool read(const QString &path, QByteArray *content)
{
    refuseLink(path);
    // A missing file is a normal state, reported as false with content untouched; a file that
    // exists but cannot be read throws.
    if (!QFileInfo::exists(path))
        return false;
    QString why;
    if (!safefiles::readNoFollow(path, content, &why))
        throw Error(fileError("Oturum bilgisi dosyası okunamadı.", why).toStdString());
    return true;
}

void write(const QString &path, const QByteArray &content, bool directFallback)
{
    refuseLink(path);
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        // The mode is set on the file being written, before any byte of the
        // token is in it and before it takes the old file's place.
        if (file.setPermissions(ownerOnly) && file.write(content) == content.size() && file.commit())
            return;
        // Taken before cancelWriting so that the message carries the reason of the step that
        // failed.
        const QString reason = file.errorString();
        file.cancelWriting();
        throw Error(fileError("Oturum bilgisi kaydedilemedi.", reason).toStdString());
    }
    // A folder that takes no new file may still let the file itself be
    // rewritten.
    const QString reason = file.errorString();
    // In-place writing is used only when the caller allows it and a regular file is already there;
    // it never creates one.
    if (!directFallback || !QFileInfo(path).isFile())
        throw Error(fileError("Oturum bilgisi kaydedilemedi.", reason).toStdString());
    QFile direct(path);
    // ReadWrite does not empty the file on opening, so the permissions are set while the old
    // content is still in place. The resize removes what is left of a longer old text: 50 new
    // bytes over 80 old ones would otherwise keep 30 stale ones.
    if (!direct.open(QIODevice::ReadWrite) || !direct.setPermissions(ownerOnly)
        || direct.write(content) != content.size() || !direct.resize(content.size()) || !direct.flush())
        throw Error(fileError("Oturum bilgisi kaydedilemedi.", direct.errorString()).toStdString());
}

} // namespace tokenfile

// ============================================================= shared look

void centerOnPrimaryScreen(QWidget *window)
{
    // Centred in the screen's area without its panels, so that the dialog
    // never starts under a panel or off a small screen.
    if (window)
        screenfit::centre(window);
}

// Gives a dialog the shared frame and returns the white panel, on which the caller places its own
// widgets.
QGroupBox *setUpAccountDialog(QDialog *dialog, const QString &title, const QSize &size, const QFont &font)
{
    dialog->setWindowTitle(title);
    dialog->setWindowIcon(QIcon(QStringLiteral(":/icon/images/headerLogo1.png")));
    dialog->setStyleSheet(QStringLiteral("background-color: #CAD7E0;"));
    dialog->setMinimumSize(size);
    dialog->setMaximumSize(size);
    // Created without a parent; setLayout below hands it to the dialog, which then owns and
    // deletes it.
    auto *panel = new QGroupBox;
    panel->setFont(font);
    panel->setStyleSheet(QStringLiteral(" background-color: rgb(255, 255, 255);"));
    panel->setObjectName(QStringLiteral("settingsTab"));
    auto *layout = new QVBoxLayout;
    layout->addWidget(panel);
    dialog->setLayout(layout);
    return panel;
}

QString dialogButtonStyle()
{
    return QStringLiteral("QPushButton { color: white;padding: 5px;margin: 4px 2px;border-radius: 4px; "
                          "background-color: rgb(0, 170, 255);} "
                          "QPushButton::hover{background-color:rgb(4, 124, 184)}");
}

// ============================================================ sign-in dialog

namespace {

// The reply of a sign-in or a restore is used only when what it gives can be
// sent and stored: a usable token and a full name that is a text.
QString textMember(const nlohmann::ordered_json &object, const char *key, bool *ok)
{
    *ok = false;
    // ok tells a missing or non-text member apart from an empty text: both return an empty string,
    // but only the latter sets ok to true.
    if (!object.is_object())
        return QString();
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return QString();
    *ok = true;
    return QString::fromStdString(it->get<std::string>());
}

void showError(const QString &text)
{
    CustomizeMessageBox_Ok(text, QMessageBox::Critical, Qt::PlainText);
}

} // namespace

// The main window is kept as a plain pointer and not as the Qt parent, so it neither owns nor
// deletes this dialog. It may be null, and login tests for that.
Login::Login(kivra::MainWindow *parent_) : QDialog(nullptr), parent(parent_), c(std::make_unique<Configuration>())
{
    setUI();
}

Login::~Login() = default;

void Login::setUI()
{
    // Reads the font from c, so the configuration has to exist before setUI is called.
    const QFont font(c->getEditorFont(), c->getEditorFontSize());
    groupBox = setUpAccountDialog(this, QStringLiteral("Giriş Yap"), QSize(330, 200), font);

    email = new QLabel(QStringLiteral("E-mail: "), groupBox);
    email->setFont(font);
    email->move(30, 30);
    input_email = new QLineEdit(groupBox);
    input_email->setFont(font);
    input_email->setGeometry(95, 30, 170, 25);
    sifre = new QLabel(QStringLiteral("Şifre: "), groupBox);
    sifre->setFont(font);
    sifre->move(30, 60);
    input_sifre = new QLineEdit(groupBox);
    input_sifre->setFont(font);
    input_sifre->setGeometry(95, 60, 170, 25);
    input_sifre->setEchoMode(QLineEdit::Password);
    button = new QPushButton(QStringLiteral("Giriş Yap"), groupBox);
    button->setFont(font);
    button->setGeometry(90, 100, 100, 40);
    button->setStyleSheet(dialogButtonStyle());
    // Needs no catch of its own, because login handles standard exceptions itself.
    connect(button, &QPushButton::clicked, this, [this] { login(); });
    center();
}

void Login::center() { centerOnPrimaryScreen(this); }

QVector<QPair<QString, QString>> Login::loginFields(const QString &mail, const QString &password)
{
    struct utsname names {};
    QString node, system, version;
    // If uname fails, the three texts stay empty and the fields are still sent.
    if (uname(&names) == 0) {
        node = QString::fromLocal8Bit(names.nodename);
        system = QString::fromLocal8Bit(names.sysname);
        version = QString::fromLocal8Bit(names.version);
    }
    return {
        {QStringLiteral("email"), mail},
        {QStringLiteral("password"), password},
        {QStringLiteral("mac_address"), machineid::macAddressText()},
        {QStringLiteral("network_name"), node},
        {QStringLiteral("os_name"), system},
        {QStringLiteral("os_version"), version},
        {QStringLiteral("group"), QStringLiteral("student")},
    };
}

bool Login::isUsableToken(const QString &t)
{
    // The token has to survive a round trip through the file. storedToken strips the value, so "
    // abc" would come back changed, and a line break inside the token would split its line in two.
    return !t.isEmpty() && textrules::strip(t) == t && !webclient::hasControlCharacters(t);
}

void Login::login()
{
    const QString mail = input_email->text();
    const QString password = input_sifre->text();
    // With either field empty the click does nothing: no request and no message.
    if (mail.isEmpty() || password.isEmpty())
        return;
    try {
        const webclient::Envelope reply = webclient::readEnvelope(
            webclient::postForm(QStringLiteral("/api/v1/user/login"), loginFields(mail, password)), true);
        if (reply.outcome == webclient::Outcome::Refusal) {
            showError(reply.description);
            return;
        }
        if (reply.outcome == webclient::Outcome::Failure) {
            showError(reply.errorText);
            return;
        }
        // Both members are checked before anything is assigned, so an incomplete reply leaves the
        // current token and the stored file as they were.
        bool tokenOk = false, nameOk = false;
        const QString newToken = textMember(reply.result, "token", &tokenOk);
        const QString name = textMember(reply.result, "user_fullname", &nameOk);
        if (!tokenOk || !isUsableToken(newToken)) {
            showError(QStringLiteral("Sunucunun yanıtında kullanılabilir bir oturum anahtarı yok."));
            return;
        }
        if (!nameOk) {
            showError(QStringLiteral("Sunucunun yanıtında kullanıcının adı yok."));
            return;
        }
        token = newToken;
        if (parent)
            parent->token = newToken;
        kullanici = name;
        storeToken(newToken);
        // Reached only when storeToken did not throw; otherwise the catch below shows the error
        // and the dialog stays open.
        accept();
        if (parent)
            parent->setExamImage();
    } catch (const std::exception &e) {
        showError(QString::fromUtf8(e.what()));
    }
}

void Login::storeToken(const QString &newToken)
{
    const QString file = tokenfile::path();
    QByteArray content;
    // The return value is not needed: without a file, content stays empty and withToken produces a
    // file with just the token line.
    tokenfile::read(file, &content);
    tokenfile::write(file, tokenfile::withToken(content, newToken, true));
}
