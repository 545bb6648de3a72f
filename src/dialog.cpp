#include "dialog.h"

#include "Components/MessageBox/messagebox.h"
#include "Components/TopMenu/Settings/settingsdialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QVBoxLayout>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace dialog {

Dialog::Dialog(QWidget *parent, QWidget * /*textPad*/) : QDialog(nullptr)
{
    QPalette palette;
    const int x = parent ? parent->x() : 0;
    const int y = parent ? parent->y() : 0;
    setGeometry(x + 200, y + 100, 500, 400);
    setPalette(palette);
    mainWindow = parent;
}

fontDialog::fontDialog(QWidget *parent) : QWidget(parent)
{
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/headerLogo1.png")));
}

Main::Main() : QMainWindow(nullptr)
{
    initUI();
}

void Main::initUI()
{
    int result;
    {
        SettingsDialog settings(this);
        result = settings.exec();
    }
    std::fflush(stdout);
    std::exit(result);
}

namespace {

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// The failure as the system describes it: number, message and the paths, in
// a form safe to put into a message that holds HTML line breaks.
QString describeError(int error, const QString &path, const QString &other = QString())
{
    QString text = QStringLiteral("[Errno %1] %2: '%3'")
                       .arg(error)
                       .arg(QString::fromLocal8Bit(std::strerror(error)), path);
    if (!other.isNull())
        text += QStringLiteral(" -> '%1'").arg(other);
    return text.toHtmlEscaped();
}

bool entryExists(const QString &path)
{
    struct stat st;
    return ::lstat(native(path).constData(), &st) == 0;
}

// Renames without ever replacing what is already there; 0 or an error number.
int renameNoReplace(const QString &from, const QString &to)
{
    if (::renameat2(AT_FDCWD, native(from).constData(), AT_FDCWD, native(to).constData(),
                    RENAME_NOREPLACE)
        == 0)
        return 0;
    const int error = errno;
    if (error != EINVAL && error != ENOSYS && error != ENOTSUP)
        return error;
    // A file system without the no-replace rename: check, then rename.
    if (entryExists(to))
        return EEXIST;
    return ::rename(native(from).constData(), native(to).constData()) == 0 ? 0 : errno;
}

} // namespace

EnterDialog::EnterDialog(QWidget *parent, const QString &fileName_, const QString &filePath_,
                         bool fileDir_, const QVariant &fileInfo_, bool rename_,
                         const QString &folderPath_)
    : QDialog(parent), fileName(fileName_), filePath(filePath_), fileDir(fileDir_),
      fileInfo(fileInfo_), rename(rename_), folderPath(folderPath_)
{
    initUI();
}

void EnterDialog::initUI()
{
    setModal(true);
    if (rename)
        setWindowTitle(fileDir ? QStringLiteral("Rename Directory") : QStringLiteral("Rename File"));
    else
        setWindowTitle(QStringLiteral("Create Directory"));

    auto *layout = new QVBoxLayout;
    label = new QLabel(rename ? fileName : QStringLiteral("in: ") + folderPath);
    text = new QLineEdit;
    text->setPlaceholderText(QStringLiteral("Enter name"));
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(label);
    layout->addWidget(text);
    layout->addWidget(buttonBox);
    setLayout(layout);

    if (rename)
        connect(buttonBox, &QDialogButtonBox::accepted, this, &EnterDialog::accept);
    else
        connect(buttonBox, &QDialogButtonBox::accepted, this, &EnterDialog::acceptMakeFolder);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &EnterDialog::onReject);

    fileName = checkPath(fileName);
    filePath = checkPath(filePath);
}

QString EnterDialog::checkPath(const QString &path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

void EnterDialog::accept()
{
    if (fileDir)
        acceptFolder();
    else
        acceptFile();
}

void EnterDialog::acceptFolder()
{
    if (label->text() == QLatin1String("..")) {
        close();
        return;
    }
    const QString newName = text->text();
    const int slash = filePath.lastIndexOf(QLatin1Char('/'));
    // A path without any "/" names an entry of the working folder.
    const QString newPath = (slash >= 0 ? filePath.left(slash) + QLatin1Char('/') : QString()) + newName;
    if (newName.isEmpty())
        return;
    if (newPath != filePath) {
        // A folder that already has the new name is reported, never replaced
        // (the system would silently put the renamed folder over an empty one).
        const int error = renameNoReplace(filePath, newPath);
        if (error != 0)
            CustomizeMessageBox_Ok(QStringLiteral("Yol yeniden adlandırılamadı<br><br>")
                                       + describeError(error, filePath, newPath),
                                   QMessageBox::Critical);
    }
    close();
}

void EnterDialog::acceptFile()
{
    const QString newName = text->text();
    const QString folder = filePath.left(filePath.lastIndexOf(QLatin1Char('/')) + 1);
    const QString newPath = folder + newName;

    // Hidden entries count, and so does anything the system finds under the
    // new path (a name differing only in case on a case-blind disk, a name
    // with "/" that reaches into a sub-folder), so nothing is replaced unasked.
    const QStringList entries =
        QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    const bool clash = entries.contains(newName) || (!newName.isEmpty() && entryExists(newPath));
    if (clash) {
        m_cancelled = false;
        CustomizeMessageBox_Yes_No(QStringLiteral("Dosya zaten mevcut <br>Devam etmek istemisiniz?"),
                                   {}, [this] { clickCancel(); });
        if (m_cancelled) {
            close();
            return;
        }
    }
    // Replaces an existing file of that name, as the learner agreed; an
    // existing folder of that name makes the rename fail, which is reported.
    if (::rename(native(filePath).constData(), native(newPath).constData()) != 0) {
        const int error = errno;
        CustomizeMessageBox_Ok(QStringLiteral("Dosya yeniden adlandırılamadı<br>")
                                   + describeError(error, filePath, newPath),
                               QMessageBox::Critical);
    }
    close();
}

void EnterDialog::acceptMakeFolder()
{
    QString name = text->text();
    if (name.startsWith(QLatin1Char('/'))) {
        int begin = 0, end = name.size();
        while (begin < end && name.at(begin) == QLatin1Char('/'))
            ++begin;
        while (end > begin && name.at(end - 1) == QLatin1Char('/'))
            --end;
        name = name.mid(begin, end - begin);
    }
    const QString path = folderPath + name;
    // One folder, with the system's default permissions; an existing folder
    // is a failure, as the learner expects a new one.
    if (::mkdir(native(path).constData(), 0777) != 0) {
        const int error = errno;
        CustomizeMessageBox_Ok(QStringLiteral("Dizin oluşturulamadı<br>") + describeError(error, path),
                               QMessageBox::Critical);
    }
    close();
}

void EnterDialog::onReject()
{
    close();
}

void EnterDialog::clickCancel()
{
    m_cancelled = true;
}

} // namespace dialog
