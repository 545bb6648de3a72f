// The user panel's cloud commands: the checks before an upload or a send to
// the teacher, the upload window that does the work, and the cloud file list
// whose downloaded file the main window then opens.
#include "loginwindow.h"

#include "Components/LoginProcesses/fileswindow.h"
#include "Components/LoginProcesses/fileuploadwindow.h"
#include "Components/LoginProcesses/login.h"
#include "Components/MessageBox/messagebox.h"
#include "codeeditor.h"
#include "kivra.h"
#include "machineid.h"
#include "net/webclient.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

QString tokenOf(const LoginWindow &panel)
{
    const Login *record = panel.signInRecord();
    return record ? record->token : QString();
}

// The upload (`cloud` true) or the send to the teacher: three checks, then
// the upload window, shown to ask for a name when the editor has no file,
// called directly otherwise. An error of a direct call reaches the caller
// with the code still 0.
void sendEditor(LoginWindow &panel, codeeditor::CodeEditor *textpad, const QString &log, bool cloud)
{
    panel.returnValue = 0;
    if (!panel.loginOk) {
        panel.dialog_critical(
            QStringLiteral("Dosyanızı yükleyebilmeniz için sisteme giriş yapmış olmanız gerekmektedir."));
        return;
    }
    if (!textpad) {
        panel.dialog_critical(cloud ? QStringLiteral("Dosya yükleyebilmeniz için bir dosya açmış olmalısınız")
                                    : QStringLiteral("Öğretmene gönderecek dosyayı açmış olmalısınız."));
        return;
    }
    if (textpad->text().isEmpty()) {
        panel.dialog_critical(cloud ? QStringLiteral("Boş dosya yollayamazsınız")
                                    : QStringLiteral("Boş dosya yollayamazsınız."));
        return;
    }
    fileUploadWindow window(textpad, tokenOf(panel), cloud ? log : QString(), cloud);
    if (textpad->filename.isEmpty())
        window.exec();
    else if (cloud)
        window.uploadCloud();
    else
        window.uploadTeacher();
    panel.returnValue = window.returnValue;
}

// The names of the list reply's "files": none for a null, an error for
// anything that is not a list of texts.
std::optional<QStringList> cloudNames(const nlohmann::ordered_json &result)
{
    if (!result.is_object() || !result.contains("files"))
        throw std::runtime_error("Sunucunun yanıtında dosya listesi yok.");
    const nlohmann::ordered_json &files = result["files"];
    if (files.is_null())
        return std::nullopt;
    if (!files.is_array())
        throw std::runtime_error("Sunucunun gönderdiği dosya listesi okunamadı.");
    QStringList names;
    for (const auto &name : files) {
        if (!name.is_string())
            throw std::runtime_error("Sunucunun gönderdiği dosya listesi okunamadı.");
        names << QString::fromStdString(name.get<std::string>());
    }
    return names;
}

} // namespace

void LoginWindow::uploadCloud(codeeditor::CodeEditor *textpad, const QString &log)
{
    sendEditor(*this, textpad, log, true);
}

void LoginWindow::teacherUpCloud(codeeditor::CodeEditor *textpad)
{
    sendEditor(*this, textpad, QString(), false);
}

void LoginWindow::downloadCloud()
{
    try {
        if (!loginOk) {
            dialog_critical(QStringLiteral("Dosyalarınızı Görebilmeniz için sisteme giriş yapmış olmanız "
                                           "gerekmektedir."));
            return;
        }
        const QString token = tokenOf(*this);
        const webclient::Reply reply =
            webclient::postForm(QStringLiteral("/api/v1/user/file/uploadedFiles"),
                                {{QStringLiteral("mac_address"), machineid::macAddressText()}}, token);
        const webclient::Envelope envelope = webclient::readEnvelope(reply, true);
        if (envelope.outcome == webclient::Outcome::Refusal) {
            dialog_critical(envelope.description);
            return;
        }
        if (envelope.outcome == webclient::Outcome::Failure) {
            dialog_critical(envelope.errorText);
            return;
        }
        FilesWindow window(QStringLiteral("Dosyalar"), cloudNames(envelope.result), token);
        window.exec();
        if (!window.fullpath.isNull() && parent)
            parent->open(1, window.fullpath);
    } catch (const std::exception &e) {
        dialog_critical(QString::fromUtf8(e.what()));
    }
}

// Every text that reaches this box is the service's "description" or an
// error's own text: shown as it stands, never read as markup.
void LoginWindow::dialog_critical(const QString &text)
{
    CustomizeMessageBox_Ok(text, QMessageBox::Critical, Qt::PlainText);
}
