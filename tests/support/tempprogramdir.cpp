/*
 * Lays out a throwaway program folder, points Configuration at it while the object lives, and
 * reads and writes files by paths relative to it. The constructor makes the base folders, copies
 * the requested trees over them, sets the home override and then writes the settings, so that they
 * are written with the override already in force. The override goes through static calls and the
 * destructor does not put back an earlier one, so the lifetimes of two objects should not overlap.
 */
#include "tempprogramdir.h"

#include "configuration.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

TempProgramDir::TempProgramDir(const QStringList &copy, bool writeSettings)
{
    QDir root(m_dir.path());
    for (const char *sub : {"Config", "Log"})
        root.mkpath(QString::fromLatin1(sub));
    for (const QString &sub : copy)
        copyTree(buildProgramDir() + QLatin1Char('/') + sub, m_dir.path() + QLatin1Char('/') + sub);
    Configuration::setHomeDirOverride(m_dir.path());
    if (writeSettings) {
        IniDocument doc = Configuration().setStandard();
        doc.set("System", "system", "xterm");
        Configuration::writeDocument(doc, Configuration::getDir());
    }
}

TempProgramDir::~TempProgramDir()
{
    Configuration::setHomeDirOverride(QString());
}

QString TempProgramDir::path() const
{
    return m_dir.path() + QLatin1Char('/');
}

QString TempProgramDir::file(const QString &relative) const
{
    return path() + relative;
}

void TempProgramDir::writeFile(const QString &relative, const QByteArray &bytes) const
{
    const QString p = file(relative);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

// A missing file and an empty one both give empty bytes; a test that must tell them apart checks
// QFile::exists() as well.
QByteArray TempProgramDir::readFile(const QString &relative) const
{
    QFile f(file(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString TempProgramDir::buildProgramDir()
{
    return QString::fromUtf8(KIVRA_BUILD_PROGRAM_DIR);
}

QString TempProgramDir::sourceDir()
{
    return QString::fromUtf8(KIVRA_SOURCE_DIR);
}

bool TempProgramDir::copyTree(const QString &from, const QString &to)
{
    QFileInfo fi(from);
    if (fi.isFile()) {
        QDir().mkpath(QFileInfo(to).absolutePath());
        // QFile::copy() refuses to replace an existing file, so the target goes first.
        QFile::remove(to);
        return QFile::copy(from, to);
    }
    if (!fi.isDir())
        return false;
    bool ok = QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString rel = QDir(from).relativeFilePath(src);
        const QString dst = to + QLatin1Char('/') + rel;
        if (it.fileInfo().isDir()) {
            // The call stands before `&& ok`, so one failure does not stop the remaining entries
            // from being copied.
            ok = QDir().mkpath(dst) && ok;
        } else {
            QFile::remove(dst);
            ok = QFile::copy(src, dst) && ok;
            QFile::setPermissions(dst, QFile::permissions(src));
        }
    }
    return ok;
}
