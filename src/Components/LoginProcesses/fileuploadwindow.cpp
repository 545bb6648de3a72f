/*
 * Writes the editor's text to disk and posts the saved file, either to the cloud or, after a
 * question, to the teacher. Both routes begin alike: an editor without a filename goes through
 * saveNewFile, one with a filename through saveCurrentFile, and the sending step then reads the
 * file back from that path. The answer to the send is a success, a refusal or a failure; the first
 * two go through settle, which turns them into returnValue. The teacher route continues in a
 * message box callback, so its success text waits in userMess.
 */
#include "fileuploadwindow.h"

#include "Components/LoginProcesses/cloudfolder.h"
#include "Components/LoginProcesses/login.h"
#include "Components/MessageBox/messagebox.h"
#include "codeeditor.h"
#include "kivra.h"
#include "machineid.h"
#include "net/webclient.h"
#include "safefiles.h"
#include "textrules.h"

#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// Compared word for word with the service's description in sendTeacherButton to choose the portal
// hint. A change of even one character here would make that case fall back to the plain message.
const char *const noInstitution = "Kullanıcının kayıtlı olduğu bir kurum bulunamadı.";

// Failures and refusals: the service's "description" or a system's reason,
// shown as it stands, never read as markup.
void critical(const QString &text) { CustomizeMessageBox_Ok(text, QMessageBox::Critical, Qt::PlainText); }

// A success message: the bold heading and the template with the file's base
// name, escaped, where "{}" stands.
QString successMessage(QString tmpl, const QString &path)
{
    // Works on its own copy of the template, since tmpl is passed by value. For "/x/odev.py" the
    // template "{} adlı dosya Buluta yüklendi" becomes "odev.py adlı dosya Buluta yüklendi" under
    // the heading. Only the name is escaped, so the template must be fixed program text.
    return QStringLiteral("<b>Başarılı!<br></b>")
           + tmpl.replace(QStringLiteral("{}"), safefiles::baseName(path).toHtmlEscaped());
}

// A file's text for the cloud upload: strict UTF-8, every "\r\n" and lone
// "\r" as "\n", sent as UTF-8 again.
bool readUploadText(const QString &path, QByteArray *bytes, QString *error)
{
    // Opened without the Text flag, so the bytes arrive unchanged and the line ends are handled in
    // one place, after decoding.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(" okunamadı: ") + f.errorString();
        return false;
    }
    const QByteArray raw = f.readAll();
    // readAll has no failure value of its own: a read that broke off just returns fewer bytes. The
    // error state has to be asked for, or a cut file would be uploaded as if it were whole.
    if (f.error() != QFileDevice::NoError) {
        *error = path + QStringLiteral(" okunamadı: ") + f.errorString();
        return false;
    }
    QString text;
    if (!textrules::decodeUtf8Strict(raw, &text, error))
        return false;
    *bytes = textrules::toLineFeeds(text).toUtf8();
    return true;
}

// The teacher id as the form field carries it: a number in decimal form, a
// text as it stands.
QString idText(const nlohmann::ordered_json &id)
{
    // dump() would put quotes around a text: the id "42" would be sent as "\"42\"". A number 42
    // dumps as plain 42, so only texts take the other way.
    if (id.is_string())
        return QString::fromStdString(id.get<std::string>());
    return QString::fromStdString(id.dump());
}

} // namespace

// textpad is held in a QPointer, which turns null when the editor is destroyed; this is why the
// action methods test it first. The click handler captures cloud by value, because the parameter
// does not outlive the constructor.
fileUploadWindow::fileUploadWindow(codeeditor::CodeEditor *textpad_, const QString &token_, const QString &log_,
                                   bool cloud)
    : QDialog(nullptr), textpad(textpad_), token(token_), log(log_), c(std::make_unique<Configuration>())
{
    setWindowTitle(QStringLiteral("Bulut Yöneticisi"));
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/headerLogo1.png")));
    setStyleSheet(QStringLiteral("background-color: #CAD7E0;"));
    setMinimumSize(360, 160);
    setMaximumSize(360, 160);

    const QFont font(c->getEditorFont(), c->getEditorFontSize());
    auto *layout = new QVBoxLayout(this);
    groupBox = new QWidget(this);
    groupBox->setStyleSheet(QStringLiteral(" background-color: rgb(255, 255, 255);"));
    groupBox->setObjectName(QStringLiteral("settingsTab"));
    groupBox->setFont(font);
    layout->addWidget(groupBox);

    name = new QLabel(QStringLiteral("Dosya İsmi: "), groupBox);
    name->setGeometry(30, 30, 170, 25);
    name->setFont(font);
    inputName = new QLineEdit(groupBox);
    inputName->setGeometry(125, 30, 170, 25);
    inputName->setFont(font);
    button = new QPushButton(QStringLiteral("Tamam"), groupBox);
    button->setGeometry(120, 70, 100, 40);
    button->setFont(font);
    button->setStyleSheet(dialogButtonStyle());
    // Makes Enter in the name field act like a click on "Tamam".
    button->setDefault(true);
    // The windows run modally on the caller's stack; a click is one action
    // boundary, so nothing it throws may reach the event loop.
    connect(button, &QPushButton::clicked, this, [this, cloud] {
        try {
            if (cloud)
                uploadCloud();
            else
                uploadTeacher();
        } catch (const std::exception &e) {
            critical(QString::fromUtf8(e.what()));
        }
    });
    center();
}

fileUploadWindow::~fileUploadWindow() = default;

void fileUploadWindow::center() { centerOnPrimaryScreen(this); }

// Works through the name, the folder, the clash check and the write, and changes the editor only
// at the end. Every early return leaves textpad->filename empty, so the learner can try again with
// another name.
bool fileUploadWindow::saveNewFile(QMessageBox::Icon icon)
{
    if (!textpad)
        return false;
    const QString typed = inputName->text();
    if (typed.isEmpty()) {
        critical(QStringLiteral("Lütfen bir dosya adı giriniz."));
        return false;
    }
    // The name is cut at the first dot, not the last, and always ends in ".py": "odev" gives
    // "odev.py", and so does "odev.v2.txt".
    const int dot = typed.indexOf(QLatin1Char('.'));
    const QString fileName = (dot >= 0 ? typed.left(dot) : typed) + QStringLiteral(".py");

    QString why;
    const QString folder = cloudfolder::userFolder(&why);
    if (folder.isEmpty()) {
        critical(why);
        return false;
    }
    directoryPath = folder;
    const QString path = directoryPath + fileName;
    const QFileInfo info(path);
    // isSymLink covers a dangling link, which exists() reports as absent.
    if (info.exists() || info.isSymLink()) {
        CustomizeMessageBox_Ok(QStringLiteral("Belgelerim\\KivraKutu klasörü altında '") + fileName
                                   + QStringLiteral("'")
                                   + QStringLiteral(" Adında bir dosya zaten bulunuyor. Lüften isim değişikliği "
                                                    "yapıp tekrar kaydetmeyi deneyiniz."),
                               icon, Qt::PlainText);
        return false;
    }

    QString text = textpad->text();
    // The file is opened in binary mode, so Windows line ends have to be put in by hand: "a\nb" is
    // stored as "a\r\nb".
    if (kivra::plt == QLatin1String("Windows"))
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QByteArray bytes = text.toUtf8();
    QFile f(path);
    // NewOnly: a file that appeared since the check is never replaced.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        critical(path + QStringLiteral(" oluşturulamadı: ") + f.errorString());
        return false;
    }
    // QFile buffers, so write can report the full count before the system has taken the bytes.
    // flush brings a full disk to light here, while the file can still be removed.
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        // Copied before close and remove, which can replace the error text.
        const QString error = f.errorString();
        f.close();
        // A partial file left behind would make the next attempt with the same name fail as
        // already taken.
        f.remove();
        critical(path + QStringLiteral(" yazılamadı: ") + error);
        return false;
    }
    f.close();
    // From here on the editor belongs to this file, so a repeated "Tamam" goes through
    // saveCurrentFile and does not ask for a free name again.
    textpad->filename = path;
    returnValue = 1;
    m_madeFile = true;
    return true;
}

void fileUploadWindow::saveCurrentFile()
{
    if (!textpad)
        return;
    // The file is replaced only at commit, so when the temporary file cannot be completed the
    // previous contents remain.
    const QString path = textpad->filename;
    const QByteArray bytes = textpad->text().toUtf8();
    QSaveFile f(path);
    // A file in a folder that is not writable can still be replaced in place.
    f.setDirectWriteFallback(true);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        critical(path + QStringLiteral(" kaydedilemedi: ") + f.errorString());
}

void fileUploadWindow::settle(bool accepted)
{
    // An editor that already had a file keeps returnValue at 0 whatever the service says. For a
    // new file, 1 stays 1 on acceptance and becomes 2 on refusal.
    if (m_madeFile)
        returnValue = accepted ? 1 : 2;
}

bool fileUploadWindow::uploadCloud()
{
    if (!textpad)
        return false;
    QString successText;
    if (textpad->filename.isEmpty()) {
        successText = QStringLiteral("Dosyanız {} olarak Belgelerim\\KivraKutu klasörüne kaydedildi ve Buluta yüklendi");
        if (!saveNewFile(QMessageBox::Critical))
            return false;
    } else {
        successText = QStringLiteral("{} adlı dosya Buluta yüklendi");
        saveCurrentFile();
    }
    // Read after the save, because saveNewFile is what fills in the name when there was none.
    const QString path = textpad->filename;

    QVector<webclient::FilePart> files;
    QString why;
    QByteArray content;
    // The upload is built from the file on disk, not from the editor. A file stored with "\r\n" on
    // Windows is therefore sent with "\n".
    if (!readUploadText(path, &content, &why)) {
        critical(why);
        return false;
    }
    files.append({QStringLiteral("file"), safefiles::baseName(path), content, QStringLiteral("text/x-python")});
    const QString logPath = Configuration::checkPath(log);
    // The log is optional: without a path or a file, the upload simply has one part. A log that
    // exists but cannot be read or decoded stops the upload instead.
    if (!logPath.isEmpty() && QFileInfo::exists(logPath)) {
        QByteArray logContent;
        if (!readUploadText(logPath, &logContent, &why)) {
            critical(why);
            return false;
        }
        files.append({QStringLiteral("logs"), safefiles::baseName(logPath), logContent,
                      QStringLiteral("application/json")});
    }

    const webclient::Reply reply = webclient::postMultipart(
        QStringLiteral("/api/v1/user/file/upload"), {{QStringLiteral("mac_address"), machineid::macAddressText()}},
        files, token);
    const webclient::Envelope envelope = webclient::readEnvelope(reply, false);
    // Only success closes the window; after a refusal or a failure a shown window stays open for
    // another try.
    switch (envelope.outcome) {
    case webclient::Outcome::Success:
        CustomizeMessageBox_Ok(successMessage(successText, path), QMessageBox::Information, Qt::RichText);
        settle(true);
        done(1);
        return true;
    case webclient::Outcome::Refusal:
        critical(envelope.description);
        settle(false);
        return false;
    case webclient::Outcome::Failure:
        // settle is not called, because the service gave no verdict. If this window made the file,
        // returnValue stays 1.
        critical(envelope.errorText);
        return false;
    }
    return false;
}

void fileUploadWindow::uploadTeacher()
{
    if (!textpad)
        return;
    if (textpad->filename.isEmpty()) {
        // The texts differ because the first case also has to tell the learner where the new file
        // was saved.
        userMess = QStringLiteral("Dosyanız {} olarak Belgelerim\\KivraKutu klasörüne kaydedildi ve öğretmene gönderildi.");
        if (!saveNewFile(QMessageBox::Warning))
            return;
    } else {
        userMess = QStringLiteral("{} adlı dosya öğretmene gönderildi.");
        saveCurrentFile();
    }
    sendTeacherClick();
}

void fileUploadWindow::sendTeacherClick()
{
    if (!textpad)
        return;
    CustomizeMessageBox_Yes_No_About(QStringLiteral("<b>%1</b> adlı dosya öğretmeninize gönderilecektir, Devam "
                                                    "etmek istiyor musunuz?"),
                               safefiles::baseName(textpad->filename), [this] {
                                   // Runs when the question is answered with yes, with its own
                                   // catch since it is called from the message box. The no answer
                                   // has an empty callback: nothing is sent, and the file saved
                                   // beforehand stays.
                                   try {
                                       sendTeacherButton();
                                   } catch (const std::exception &e) {
                                       critical(QString::fromUtf8(e.what()));
                                   }
                               },
                               {}, Qt::RichText);
}

// Goes in two requests: the first finds out which teacher the learner has, the second posts the
// file with that teacher's id. Each step returns on its own message, so the assignment is sent
// only when both the ids and the file's bytes are at hand.
void fileUploadWindow::sendTeacherButton()
{
    if (!textpad)
        return;
    // The look-up carries no body at all, not even the machine's address.
    const webclient::Reply info = webclient::postEmpty(QStringLiteral("/api/v1/user/institution/student/info"), token);
    const webclient::Envelope found = webclient::readEnvelope(info, true);
    if (found.outcome == webclient::Outcome::Failure) {
        critical(found.errorText);
        return;
    }
    if (found.outcome == webclient::Outcome::Refusal) {
        // This one refusal has a remedy, so it is answered with a link to the portal. It needs
        // rich text; the other refusals are shown as plain text.
        if (found.description == QString::fromUtf8(noInstitution)) {
            const QString portal = webclient::serviceBaseUrl() + QStringLiteral("/portal");
            CustomizeMessageBox_Ok(QStringLiteral("Öğretmene gönderebilmek için <a href='") + portal.toHtmlEscaped()
                                       + QStringLiteral("'>") + portal.toHtmlEscaped()
                                       + QStringLiteral("</a> adresinden öğrenci olarak giriş yaparak okuduğunuz "
                                                        "okulu ve öğretmeninizi seçmelisiniz."),
                                   QMessageBox::Warning, Qt::RichText);
        } else {
            critical(found.description);
        }
        return;
    }
    const nlohmann::ordered_json &result = found.result;
    // Each level is checked before it is indexed, since reading a missing key from a const JSON
    // object is undefined.
    if (!result.is_object() || !result.contains("data") || !result["data"].is_object()) {
        critical(QStringLiteral("Sunucunun yanıtı okunamadı: okul ve öğretmen bilgisi yok."));
        return;
    }
    const nlohmann::ordered_json &data = result["data"];
    // A missing id and a null id are treated alike: the learner has not chosen a school or a
    // teacher yet.
    if (!data.contains("institution_id") || data["institution_id"].is_null() || !data.contains("teacher_id")
        || data["teacher_id"].is_null()) {
        critical(QStringLiteral("Lütfen portal üzerinden okul ve öğretmen adı seçiniz."));
        // Closes the window because the choice is made on the portal, not here. settle is not
        // called, so a file made by this window still counts as 1.
        done(1);
        return;
    }

    const QString path = textpad->filename;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        critical(path + QStringLiteral(" okunamadı: ") + f.errorString());
        return;
    }
    const QByteArray bytes = f.readAll();
    // As with the cloud upload, a read that broke off shows only in the error state, not in the
    // bytes returned.
    if (f.error() != QFileDevice::NoError) {
        critical(path + QStringLiteral(" okunamadı: ") + f.errorString());
        return;
    }
    f.close();
    // The assignment carries the file's own bytes under its full local path.
    const webclient::Reply sent = webclient::postMultipart(
        QStringLiteral("/api/v1/user/student/assignments"),
        {{QStringLiteral("mac_address"), machineid::macAddressText()},
         {QStringLiteral("teacher_id"), idText(data["teacher_id"])}},
        {{QStringLiteral("file"), path, bytes, QStringLiteral("text/x-python")}}, token);
    const webclient::Envelope answer = webclient::readEnvelope(sent, false);
    // Same endings as in uploadCloud: success settles and closes, refusal settles and keeps the
    // window open, failure leaves returnValue alone.
    switch (answer.outcome) {
    case webclient::Outcome::Success:
        CustomizeMessageBox_Ok(successMessage(userMess, path), QMessageBox::Information, Qt::RichText);
        settle(true);
        done(1);
        return;
    case webclient::Outcome::Refusal:
        critical(answer.description);
        settle(false);
        return;
    case webclient::Outcome::Failure:
        critical(answer.errorText);
        return;
    }
}
