/*
 * Keeps damaged or replaced files under numbered names, makes folders only this account can enter,
 * reads files without following a final link, and finds the user folder. The private folders are
 * made on demand and remembered in one shared, mutex-guarded record, whose destructor removes them
 * at normal program end. isPrivateFolder is the common test: it is applied after a folder is made,
 * before a remembered one is handed out again, and before anything is deleted. Functions with a
 * `why` argument report failure through their return value and fill in the reason only when the
 * pointer is given.
 */
#include "safefiles.h"

#include "textrules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace safefiles {

namespace {

// lstat looks at the link itself, not its target, so a link pointing nowhere still counts as
// taken.
bool taken(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

void setWhy(QString *why, const QString &text)
{
    if (why)
        *why = text;
}

// Call it straight after the failed system call, before another call can change errno.
QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The private folders of this run, removed when the program ends.
struct Folders {
    std::mutex lock;
    QString temp;
    QString withoutColon;
    bool tempTried = false;
    bool withoutColonTried = false;
    // Holds every folder made, including one later replaced in `temp` or `withoutColon`, so that
    // the destructor visits them all.
    QStringList made;
    ~Folders()
    {
        // Tested again because the path may have changed since: a link or another account's folder
        // now standing there is left alone.
        for (const QString &f : made)
            if (isPrivateFolder(f))
                QDir(f).removeRecursively();
    }
};

Folders &folders()
{
    static Folders f;
    return f;
}

} // namespace

QString freeKeptName(const QString &path)
{
    QString target = path + QStringLiteral(".bad");
    // With a.json.bad and a.json.1.bad both present, n stops at 2 and the result is a.json.2.bad.
    for (int n = 1; taken(target); ++n)
        target = path + QLatin1Char('.') + QString::number(n) + QStringLiteral(".bad");
    return target;
}

QString keepAside(const QString &path, QString *why)
{
    const QString target = freeKeptName(path);
    QFile f(path);
    // QFile's rename, like its copy, fails when the target already exists, so an earlier kept file
    // is not overwritten.
    if (!f.rename(target)) {
        setWhy(why, f.errorString());
        return QString();
    }
    return target;
}

QString keepCopy(const QString &path, QString *why)
{
    const QString target = freeKeptName(path);
    QFile f(path);
    if (!f.copy(target)) {
        setWhy(why, f.errorString());
        return QString();
    }
    return target;
}

bool isPrivateFolder(const QString &path)
{
    struct stat st;
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    // The mask 077 covers the group and other bits: mode 0700 gives 0 and passes, 0750 gives 050
    // and is refused.
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

QString makePrivateFolder(const QString &base, QString *why)
{
    // mkdtemp writes the random letters over the six X's in this buffer, so they must stand last
    // and the array holds the real path afterwards.
    QByteArray pattern = QFile::encodeName(QDir::cleanPath(base) + QStringLiteral("/kivra-XXXXXX"));
    // mkdtemp makes a new folder with mode 0700 and fails rather than reuse
    // anything that stands under the name, a planted link included.
    if (!::mkdtemp(pattern.data())) {
        setWhy(why, systemReason());
        return QString();
    }
    const QString made = QFile::decodeName(pattern);
    if (!isPrivateFolder(made)) {
        setWhy(why, QStringLiteral("%1 bu hesabın kendi klasörü değil").arg(made));
        return QString();
    }
    return made;
}

QString privateTempFolder()
{
    Folders &f = folders();
    std::lock_guard<std::mutex> guard(f.lock);
    // A failed first attempt leaves `temp` empty and is not repeated; a folder that was made but
    // no longer passes the test is replaced by a new one.
    if (!f.tempTried || (!f.temp.isEmpty() && !isPrivateFolder(f.temp))) {
        f.tempTried = true;
        f.temp = makePrivateFolder(QDir::tempPath());
        if (!f.temp.isEmpty())
            f.made << f.temp;
    }
    return f.temp;
}

QString privateFolderWithoutColon()
{
    // Must come before the guard below: privateTempFolder takes the same mutex, which is not
    // recursive, so calling it with the lock held would deadlock.
    const QString temp = privateTempFolder();
    if (!temp.isEmpty() && !temp.contains(QLatin1Char(':')))
        return temp;
    Folders &f = folders();
    std::lock_guard<std::mutex> guard(f.lock);
    if (!f.withoutColonTried || (!f.withoutColon.isEmpty() && !isPrivateFolder(f.withoutColon))) {
        f.withoutColonTried = true;
        f.withoutColon = makePrivateFolder(QStringLiteral("/tmp"));
        if (!f.withoutColon.isEmpty())
            f.made << f.withoutColon;
    }
    return f.withoutColon;
}

bool readNoFollow(const QString &path, QByteArray *bytes, QString *why)
{
    // O_NOFOLLOW guards only the last component; links among the parent folders are still
    // followed. O_NONBLOCK keeps the open from hanging on a pipe that has no writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        setWhy(why, errno == ELOOP ? QStringLiteral("bir bağlantı (link); izlenmez") : systemReason());
        return false;
    }
    // Asks the open descriptor rather than the path, so the file examined is the very one that is
    // read.
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        setWhy(why, QStringLiteral("düz bir dosya değil"));
        return false;
    }
    // Once this open succeeds, `f` owns the descriptor and closes it, which is why the later
    // returns do not.
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        setWhy(why, f.errorString());
        return false;
    }
    *bytes = f.readAll();
    // readAll has no failure value of its own, so the error state must be asked; `bytes` may
    // already hold part of the file by then.
    if (f.error() != QFileDevice::NoError) {
        setWhy(why, f.errorString());
        return false;
    }
    return true;
}

// ------------------------------------------------------------ user folder

namespace {
QString homeKivraKutu()
{
    return QDir::homePath() + QStringLiteral("/KivraKutu");
}

// The documents folder as xdg-user-dir names it; empty when it cannot say.
QString xdgDocuments()
{
    QProcess p;
    p.start(QStringLiteral("xdg-user-dir"), {QStringLiteral("DOCUMENTS")});
    if (!p.waitForStarted(5000))
        return QString();
    p.closeWriteChannel();
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(1000);
        return QString();
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    // The tool ends its answer with a line feed, which would otherwise become part of the folder
    // name.
    return textrules::strip(QString::fromLocal8Bit(p.readAllStandardOutput()));
}
} // namespace

QString userFolder(bool create)
{
    QString folder;
    // Only the path built from USERPROFILE ends in "/"; callers that append a name must cope with
    // both forms.
    if (QSysInfo::kernelType() == QLatin1String("winnt")) {
        const QString profile = qEnvironmentVariable("USERPROFILE");
        folder = profile.isEmpty() ? homeKivraKutu() : profile + QStringLiteral("/Documents/KivraKutu/");
    } else {
        const QString documents = xdgDocuments();
        folder = documents.isEmpty() ? homeKivraKutu() : documents + QStringLiteral("/KivraKutu");
    }
    if (create && !QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        std::printf("user folder: %s could not be created\n", folder.toLocal8Bit().constData());
        std::fflush(stdout);
    }
    return folder;
}

QString baseName(const QString &path)
{
    // Without a "/" lastIndexOf gives -1, so the cut starts at 0 and keeps the whole text; a path
    // ending in "/" gives an empty name.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace safefiles
