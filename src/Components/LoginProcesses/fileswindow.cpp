/*
 * Shows the learner's cloud files in a list and carries out a download or a delete for the
 * selected row. A download runs in two stages: open fetches the reply into a member and works out
 * the local path, and writeDownload puts the bytes on disk, either at once or after the overwrite
 * question is answered. The reply, m_cloudName and m_localPath therefore have to stay together
 * between the stages. A delete asks first, then calls the service and removes the row only when
 * the service reports success.
 */
#include "fileswindow.h"

#include "Components/LoginProcesses/cloudfolder.h"
#include "Components/LoginProcesses/login.h"
#include "Components/MessageBox/messagebox.h"
#include "machineid.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// One text for failures without a reason of their own, so the learner sees the same words whether
// the network, the folder or the disk was at fault.
QString failedText() { return QStringLiteral("İşlem başarısız oldu lütfen daha sonra  tekrar deneyiniz."); }

void showFailed() { CustomizeMessageBox_Ok(failedText(), QMessageBox::Critical, Qt::PlainText); }

// A reply that is the service's refusal rather than the file: a status
// outside 2xx, or an envelope whose "ok" fails the service's rule. What to
// show then goes to `message`: the "description" when the reply has one as
// a text, the failure message otherwise.
bool isRefusedDownload(const webclient::Reply &reply, QString *message)
{
    // A downloaded file can itself be JSON. Only an object with an "ok" member is judged as an
    // envelope, so a file holding {"a": 1} with status 200 still counts as a file.
    const nlohmann::ordered_json doc = webclient::parseBody(reply.body);
    const bool envelope = doc.is_object() && doc.contains("ok");
    const bool refused = (envelope && !webclient::okIsTrue(doc["ok"])) || reply.status < 200 || reply.status > 299;
    if (!refused)
        return false;
    // The type is checked before get<std::string>(), which throws on a value that is not a text.
    // The key is checked too, because reading a missing key from a const object is undefined.
    if (doc.is_object() && doc.contains("description") && doc["description"].is_string())
        *message = QString::fromStdString(doc["description"].get<std::string>());
    else
        *message = failedText();
    return true;
}

// The cloud name of `row`, or none after the failure message: no such row,
// or a name that would not land on a file of its own in the user folder
// (such a name is not asked for at all).
std::optional<QString> usableName(QListWidget *list, int row)
{
    // With no selection currentRow() is -1 and item(-1) is null, so an empty list ends here with
    // the failure message instead of a request.
    const QListWidgetItem *item = list->item(row);
    if (!item || !cloudfolder::isUsableCloudName(item->text())) {
        showFailed();
        return std::nullopt;
    }
    return item->text();
}

// One of the two per-file calls: the name form-encoded after `path`.
webclient::Reply perFileCall(const QString &path, const QString &cloudName, const QString &token)
{
    return webclient::postForm(path + QString::fromLatin1(webclient::encodePathSegment(cloudName)),
                               {{QStringLiteral("mac_address"), machineid::macAddressText()}}, token);
}

} // namespace

FilesWindow::FilesWindow(const QString &name_, const std::optional<QStringList> &files, const QString &token)
    : QDialog(nullptr), name(name_), authToken(token), c(std::make_unique<Configuration>())
{
    setWindowTitle(QStringLiteral("Bulut Yöneticisi"));
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/headerLogo1.png")));
    setStyleSheet(QStringLiteral("background-color: #CAD7E0;"));
    // Equal minimum and maximum sizes fix the window's size, which the absolute positions of the
    // list and the buttons rely on.
    setMinimumSize(460, 250);
    setMaximumSize(460, 250);

    const QFont font(c->getEditorFont(), c->getEditorFontSize());
    hbox = new QHBoxLayout(this);
    groupBox = new QWidget(this);
    groupBox->setStyleSheet(QStringLiteral(" background-color: rgb(255, 255, 255);"));
    groupBox->setObjectName(QStringLiteral("settingsTab"));
    groupBox->setFont(font);
    hbox->addWidget(groupBox);

    list = new QListWidget(groupBox);
    list->setGeometry(10, 10, 300, 200);
    list->setFont(font);
    if (files) {
        for (const QString &file : *files)
            list->addItem(file);
        // Selects the first row so that the buttons have something to act on as soon as the window
        // appears.
        if (list->count() > 0)
            list->setCurrentRow(0);
    }

    auto makeButton = [&](const QString &text, int y) {
        auto *b = new QPushButton(text, groupBox);
        b->setGeometry(320, y, 100, 40);
        b->setFont(font);
        b->setStyleSheet(dialogButtonStyle());
        // Push buttons in a QDialog are auto-default unless told otherwise; without this, Enter
        // pressed in the list could trigger a download or a delete.
        b->setAutoDefault(false);
        return b;
    };
    buttonOpen = makeButton(QStringLiteral("Dosyayı Aç"), 30);
    buttonDel = makeButton(QStringLiteral("Dosyayı Sil"), 90);
    buttonClose = makeButton(QStringLiteral("Çıkış"), 150);
    // A click is an action boundary: nothing it throws may reach the event loop.
    auto guarded = [](auto action) {
        // Copies the action into the returned lambda, since the parameter itself is gone once
        // guarded returns.
        return [action] {
            try {
                action();
            } catch (const std::exception &) {
                showFailed();
            }
        };
    };
    connect(buttonOpen, &QPushButton::clicked, this, guarded([this] { open(); }));
    connect(buttonDel, &QPushButton::clicked, this, guarded([this] { delete_(); }));
    connect(buttonClose, &QPushButton::clicked, this, [this] { close(); });
}

FilesWindow::~FilesWindow() = default;

// Hides QWidget::close(), which on a dialog would end in reject(). Here exec() returns Accepted.
void FilesWindow::close() { accept(); }

// Checks run from cheapest to last: the name, the request, the reply, the folder, then the target
// path. Nothing on disk is written until all of them have passed.
void FilesWindow::open()
{
    const std::optional<QString> name = usableName(list, list->currentRow());
    if (!name)
        return;
    const QString cloudName = *name;
    res = perFileCall(QStringLiteral("/api/v1/user/file/download/"), cloudName, authToken);
    // Forgets the previous download's target as soon as the kept reply is replaced. If this
    // attempt stops early, writeDownload finds an empty path and refuses, rather than writing the
    // new reply under the old name.
    m_cloudName.clear();
    m_localPath.clear();
    if (!res.ok) {
        showFailed();
        return;
    }
    // Caught on arrival, so a refusal never overwrites the learner's file.
    QString refusal;
    if (isRefusedDownload(res, &refusal)) {
        CustomizeMessageBox_Ok(refusal, QMessageBox::Critical, Qt::PlainText);
        return;
    }
    QString why;
    directoryPath = cloudfolder::userFolder(&why);
    if (directoryPath.isEmpty()) {
        directoryPath.clear();
        showFailed();
        return;
    }
    m_cloudName = cloudName;
    m_localPath = directoryPath + cloudfolder::localBaseName(cloudName);
    const QFileInfo local(m_localPath);
    // A dangling link also counts as taken, although exists() is false for it. The write then
    // waits for the answer, and open returns without doing it itself.
    if (local.exists() || local.isSymLink()) {
        CustomizeMessageBox_Yes_No_About(
            QStringLiteral("Kivrakutunuzda %1 adlı bir dosya zaten var. Buluttan indirebilmeniz için KivraKutunuzdaki "
                           "dosyayı silmeniz veya farklı adlandırmanız gerekir.  Devam ederseniz KivraKutunuzdaki "
                           "dosya silinecek ve buluttan indirilen dosya KivraKutunuza kaydedilecektir. Devam "
                           "etmek istiyormusunuz?"),
            cloudName, [this] { downSuccess(); }, [this] { downCancel(); }, Qt::PlainText);
        return;
    }
    writeDownload();
}

void FilesWindow::downSuccess() { writeDownload(); }

void FilesWindow::downCancel() { CustomizeMessageBox_Ok(QStringLiteral("İndirme iptal edildi."), QMessageBox::Critical); }

void FilesWindow::writeDownload()
{
    if (m_localPath.isEmpty()) {
        showFailed();
        return;
    }
    // QSaveFile writes to a temporary file and swaps it in on commit, so a failed write leaves the
    // existing file as it was. The fallback writes in place where the folder does not allow a
    // temporary file.
    QSaveFile f(m_localPath);
    f.setDirectWriteFallback(true);
    // The conditions run from left to right: a folder at the path stops everything before the
    // open, and a short write counts as a failure. Without commit the temporary file is discarded.
    if (QFileInfo(m_localPath).isDir() || !f.open(QIODevice::WriteOnly) || f.write(res.body) != res.body.size()
        || !f.commit()) {
        showFailed();
        return;
    }
    // Shown as rich text for the bold heading, so the cloud name is escaped; a name such as
    // "a<b>.py" appears literally.
    CustomizeMessageBox_Ok(QStringLiteral("<b>İndirme Başarılı<br></b>Buluttan indirilen \"")
                               + m_cloudName.toHtmlEscaped()
                               + QStringLiteral("\" dosyası KivraKutunuza kaydedildi"),
                           QMessageBox::Information, Qt::RichText);
    // Set only after the commit has succeeded, because the caller takes a non-null value as a file
    // that is there to open.
    fullpath = m_localPath;
    close();
}

void FilesWindow::delete_()
{
    CustomizeMessageBox_Yes_No(QStringLiteral("Dosyayı silmek istediğinize emin misiniz?"), [this] {
        // The answer arrives through a callback of the message box, so it has its own catch and
        // does not depend on the one around the button click.
        try {
            deleteProcess();
        } catch (const std::exception &) {
            showFailed();
        }
    });
}

void FilesWindow::deleteProcess()
{
    // The row is read once and used both for the name sent and for the removal below, which keeps
    // the two in step.
    const int row = list->currentRow();
    const std::optional<QString> name = usableName(list, row);
    if (!name)
        return;
    const webclient::Reply reply = perFileCall(QStringLiteral("/api/v1/user/file/remove/"), *name, authToken);
    const webclient::Envelope envelope = webclient::readEnvelope(reply, false);
    if (envelope.outcome == webclient::Outcome::Failure) {
        showFailed();
        return;
    }
    if (envelope.outcome == webclient::Outcome::Refusal) {
        CustomizeMessageBox_Ok(envelope.description, QMessageBox::Information, Qt::PlainText);
        return;
    }
    // The row that was sent goes, whatever is selected by now.
    delete list->takeItem(row);
    QString message = QStringLiteral("Dosya buluttan silindi.");
    const nlohmann::ordered_json &result = envelope.result;
    // The service's own wording replaces the default only when it is a text; any other shape keeps
    // the default and does not throw.
    if (result.is_object() && result.contains("message") && result["message"].is_string())
        message = QString::fromStdString(result["message"].get<std::string>());
    // The heading is the program's own markup; the service's message goes
    // into it escaped.
    CustomizeMessageBox_Ok(QStringLiteral("<b>Başarılı!<br></b>") + message.toHtmlEscaped(), QMessageBox::Information,
                           Qt::RichText);
    // Nothing is left to act on after the last row, so the window closes; fullpath is not touched
    // by a delete.
    if (list->count() < 1)
        accept();
}
