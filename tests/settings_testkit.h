#pragma once
// Shared pieces of the settings-dialog and package-manager tests: stand-in
// programs on PATH that record their arguments, and a capture of what the
// code under test prints on standard output.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>
#include <cstdio>
#include <unistd.h>

// A folder of small shell scripts put first on PATH for as long as it lives.
// Each script is written by the test; `record` gives one that writes its
// arguments, one per line after a line "--", to <name>.args and then runs
// the rest of the script.
class FakeBin {
public:
    FakeBin()
    {
        m_oldPath = qgetenv("PATH");
        qputenv("PATH", m_dir.path().toUtf8() + ":/usr/bin:/bin");
    }
    ~FakeBin() { qputenv("PATH", m_oldPath); }

    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }

    void write(const QString &name, const QByteArray &body) const
    {
        QFile f(file(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("#!/bin/sh\n" + body);
        f.close();
        QFile::setPermissions(f.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                | QFileDevice::ExeGroup);
    }
    // A script that records its arguments, then runs `then`.
    void record(const QString &name, const QByteArray &then = QByteArray()) const
    {
        const QByteArray args = file(name + QStringLiteral(".args")).toUtf8();
        write(name, "{ echo --; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } >> '" + args + "'\n" + then);
    }
    // Every recorded call: its arguments.
    QList<QStringList> calls(const QString &name) const
    {
        QFile f(file(name + QStringLiteral(".args")));
        QList<QStringList> out;
        if (!f.open(QIODevice::ReadOnly))
            return out;
        for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
            if (line == QLatin1String("--"))
                out.append(QStringList());
            else if (!out.isEmpty() && !line.isEmpty())
                out.last() << line;
        }
        return out;
    }
    void remove(const QString &name) const { QFile::remove(file(name)); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};

// Standard output of `fn` (also what worker threads print meanwhile), by way
// of a temporary file.
template <typename Fn>
QString captureStdout(Fn fn)
{
    QTemporaryFile tmp;
    if (!tmp.open())
        return QStringLiteral("<no temporary file>");
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    dup2(tmp.handle(), STDOUT_FILENO);
    fn();
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    ::close(saved);
    tmp.seek(0);
    return QString::fromUtf8(tmp.readAll());
}

// The printed lines that start with `prefix` (the test framework's own
// warnings land on standard output too).
inline QStringList printedLines(const QString &out, const char *prefix)
{
    QStringList found;
    for (const QString &line : out.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String(prefix)))
            found << line;
    return found;
}
