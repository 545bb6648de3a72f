/*
 * Builds a disposable program tree and home folder in a temporary directory that Qt removes
 * together with the object. The constructor does all the copying and keeps one verdict in m_ok: a
 * later step runs only while the earlier ones succeeded, so ask ok() before relying on any of the
 * paths. The free functions beside the class make the input text, write it to disk and read the
 * processor time used.
 */
#include "programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <ctime>

namespace bench {

namespace {
// Stops at the first failure and leaves what was already copied. QFile::copy does not overwrite,
// so `to` must not yet hold files of the same names. Hidden entries are not listed by these
// filters and stay behind.
bool copyTree(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    const QDir source(from);
    for (const QFileInfo &entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() ? !copyTree(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}
} // namespace

ProgramFolder::ProgramFolder(const QString &executable)
{
    const QFileInfo exe(executable);
    const QString from = exe.absolutePath();
    m_name = exe.fileName();
    const QString to = m_dir.path() + QStringLiteral("/program");
    // The order matters: QFile::copy creates no folders, so "program" must exist first.
    m_ok = m_dir.isValid() && QDir().mkpath(to) && QFile::copy(exe.absoluteFilePath(), to + '/' + m_name)
           && QDir().mkpath(to + QStringLiteral("/Log")) && QDir().mkpath(home() + QStringLiteral("/tmp"));
    for (const char *part : {"Config", "Data", "qssfiles", "images"}) {
        // A part that the source folder lacks is skipped and does not count as a failure.
        if (m_ok && QFileInfo(from + '/' + part).isDir())
            m_ok = copyTree(from + '/' + part, to + '/' + part);
    }
    // `from` is absolute, so the link still resolves from inside the temporary directory.
    if (m_ok && QFileInfo(from + QStringLiteral("/Bin")).isDir())
        m_ok = QFile::link(from + QStringLiteral("/Bin"), to + QStringLiteral("/Bin"));
}

QString ProgramFolder::path() const
{
    return m_dir.path() + QStringLiteral("/program/");
}

QString ProgramFolder::executable() const
{
    return path() + m_name;
}

QString ProgramFolder::home() const
{
    return m_dir.path() + QStringLiteral("/home");
}

QString generatedProgram(int lines)
{
    QString text;
    for (int line = 0; line < lines; ++line) {
        // With 7 lines, f0 is complete and f1 ends after its "items" line.
        const int f = line / 5;
        switch (line % 5) {
        case 0: text += QStringLiteral("def f%1(n):\n").arg(f); break;
        case 1: text += QStringLiteral("    items = [n, n + 1, n + 2]\n"); break;
        case 2: text += QStringLiteral("    for k in range(len(items)):\n"); break;
        case 3: text += QStringLiteral("        print(items[k])\n"); break;
        default: text += QStringLiteral("    return len(items)\n"); break;
        }
    }
    return text;
}

bool writeText(const QString &path, const QString &text)
{
    QFile f(path);
    const QByteArray bytes = text.toUtf8();
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

} // namespace bench
