#pragma once
// The fresh program folder and the environment of one journey run, shared by
// the end-to-end test and the guide's picture runner.
//
//   <root>/program     the program folder: the driver program and Bin copied
//                      (not linked), the shipped Config databases, Data,
//                      qssfiles and images, an empty Log, and a settings file
//                      whose run template for "xterm" is the stand-in
//   <root>/ogrenci     HOME, with XDG_CONFIG_HOME in it, the documents
//                      folder "Belgeler" that xdg-user-dir names, and
//                      "Documents", where the cloud and the exam keep the
//                      learner's files when the language is not Turkish
//   <root>/tmp         TMPDIR (the run-error file hata.txt goes here)
//   <root>/standins    the stand-in terminal "xterm" and its record
#include "configuration.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTcpServer>

namespace journey {

struct Layout {
    QString root;
    QString program;     // no final "/"
    QString executable;  // the driver program in the program folder
    QString home;
    QString tmp;
    QString standins;
    QString terminalLog; // one line per command line the stand-in terminal got
    QString out;         // screenshots and the driver's report
    quint16 closedPort = 0;
};

// Copies a tree; files whose path relative to `from` is in `skip` (or under a
// folder in it) stay behind.
inline bool copyTree(const QString &from, const QString &to, const QStringList &skip = {})
{
    if (!QFileInfo(from).isDir())
        return false;
    bool ok = QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString rel = QDir(from).relativeFilePath(src);
        bool skipped = false;
        for (const QString &s : skip)
            if (rel == s || rel.startsWith(s + QLatin1Char('/')))
                skipped = true;
        if (skipped)
            continue;
        const QString dst = to + QLatin1Char('/') + rel;
        if (it.fileInfo().isSymLink()) {
            // A link is copied as what it points at, so nothing of the
            // run reaches back into the build.
            if (it.fileInfo().isDir()) {
                ok = copyTree(it.fileInfo().canonicalFilePath(), dst) && ok;
                continue;
            }
        }
        if (it.fileInfo().isDir()) {
            ok = QDir().mkpath(dst) && ok;
        } else {
            QFile::remove(dst);
            ok = QFile::copy(src, dst) && ok;
            QFile::setPermissions(dst, QFile::permissions(src));
        }
    }
    return ok;
}

inline bool writeText(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A loopback port that nothing listens on: taken from the system, then let go.
inline quint16 closedLoopbackPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 9; // discard: nothing answers it on a test machine
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

// The stand-in for xterm: it records its command line and runs what follows
// "-e" the way xterm does (one word: through the shell), at once and to the
// end, with no window and no input.
inline QByteArray standinTerminalScript(const QString &log)
{
    QString quoted = log;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QStringLiteral(
               "#!/bin/sh\n"
               "printf '%s\\n' \"$*\" >> '%1'\n"
               "while [ $# -gt 0 ]; do\n"
               "  case \"$1\" in\n"
               "    -e) shift; break ;;\n"
               "    *) shift ;;\n"
               "  esac\n"
               "done\n"
               "if [ $# -eq 1 ]; then\n"
               "  exec /bin/sh -c \"$1\" </dev/null\n"
               "fi\n"
               "exec \"$@\" </dev/null\n")
        .arg(quoted)
        .toUtf8();
}

// Lays out everything under `root`; returns the reason when something could
// not be made, else an empty text.
inline QString layOut(const QString &buildProgramDir, const QString &driverExe, const QString &root,
                      const QString &out, Layout *layout)
{
    Layout l;
    l.root = root;
    l.program = root + QStringLiteral("/program");
    l.home = root + QStringLiteral("/ogrenci");
    l.tmp = root + QStringLiteral("/tmp");
    l.standins = root + QStringLiteral("/standins");
    l.terminalLog = l.standins + QStringLiteral("/terminal.log");
    l.out = out;
    l.executable = l.program + QStringLiteral("/kivra");
    l.closedPort = closedLoopbackPort();

    for (const QString &d : {l.program, l.home, l.tmp, l.standins, l.out, l.program + QStringLiteral("/Log"),
                             l.program + QStringLiteral("/Config"), l.home + QStringLiteral("/.config"),
                             l.home + QStringLiteral("/Belgeler"), l.home + QStringLiteral("/Documents"),
                             l.home + QStringLiteral("/.cache"),
                             l.home + QStringLiteral("/.local/share"), root + QStringLiteral("/runtime")})
        if (!QDir().mkpath(d))
            return QStringLiteral("klasör oluşturulamadı: ") + d;
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    if (!QFile::copy(driverExe, l.executable))
        return QStringLiteral("program kopyalanamadı: ") + driverExe;
    QFile::setPermissions(l.executable, QFile::permissions(driverExe) | QFileDevice::ExeOwner);

    // What the build ships; never what an earlier start of the build's own
    // program left there (its settings, recent list, error store, logs).
    const QString b = buildProgramDir;
    for (const char *sub : {"Bin", "qssfiles", "images"})
        if (!copyTree(b + QLatin1Char('/') + QLatin1String(sub), l.program + QLatin1Char('/') + QLatin1String(sub)))
            return QStringLiteral("kopyalanamadı: ") + b + QLatin1Char('/') + QLatin1String(sub);
    if (!copyTree(b + QStringLiteral("/Data"), l.program + QStringLiteral("/Data"), {QStringLiteral("recents.json")}))
        return QStringLiteral("kopyalanamadı: ") + b + QStringLiteral("/Data");
    const QStringList dbs = QDir(b + QStringLiteral("/Config")).entryList({QStringLiteral("*.db")}, QDir::Files);
    for (const QString &db : dbs) {
        if (db == QLatin1String("errors.db"))
            continue;
        if (!QFile::copy(b + QStringLiteral("/Config/") + db, l.program + QStringLiteral("/Config/") + db))
            return QStringLiteral("kopyalanamadı: ") + db;
    }
    QDir(l.program + QStringLiteral("/Data")).mkpath(QStringLiteral("CodeDataset"));

    const QString terminal = l.standins + QStringLiteral("/xterm");
    if (!writeText(terminal, standinTerminalScript(l.terminalLog)))
        return QStringLiteral("yazılamadı: ") + terminal;
    QFile::setPermissions(terminal, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    if (!writeText(l.home + QStringLiteral("/.config/user-dirs.dirs"),
                   "XDG_DOCUMENTS_DIR=\"$HOME/Belgeler\"\n"))
        return QStringLiteral("user-dirs.dirs yazılamadı");

    // The settings: the built-in defaults with the recorded system "xterm",
    // whose run template starts the stand-in with the machine's Python.
    try {
        Configuration::setHomeDirOverride(l.program);
        IniDocument doc = Configuration().setStandard();
        doc.set(QStringLiteral("System"), QStringLiteral("system"), QStringLiteral("xterm"));
        doc.set(QStringLiteral("Run"), QStringLiteral("xterm"),
                QStringLiteral("'%1' -hold -e \"/usr/bin/python3 {}\"").arg(terminal));
        Configuration::writeDocument(doc, Configuration::getDir());
        Configuration::setHomeDirOverride(QString());
    } catch (const std::exception &e) {
        Configuration::setHomeDirOverride(QString());
        return QStringLiteral("ayar dosyası yazılamadı: ") + QString::fromUtf8(e.what());
    }
    *layout = l;
    return QString();
}

// The environment of the program: the person's own settings, desktop and
// interpreter variables do not reach it.
inline QProcessEnvironment environment(const Layout &l, const QString &mode)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE",
                             "PYTHONPATH", "PYTHONHOME", "PYTHONSTARTUP", "PYTHONSAFEPATH", "PYTHONNOUSERSITE",
                             "KIVRA_SERVICE_CA", "SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), l.home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), l.home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), l.home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), l.home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), l.root + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("TMPDIR"), l.tmp);
    env.insert(QStringLiteral("XDG_MENU_PREFIX"), QStringLiteral("xterm-"));
    env.insert(QStringLiteral("KIVRA_SERVICE_URL"), QStringLiteral("https://127.0.0.1:%1").arg(l.closedPort));
    env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    if (mode == QLatin1String("guide")) {
        // The guide shows the toolkit's own dialogs in Turkish, as a
        // learner's machine does.
        env.remove(QStringLiteral("LC_ALL"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("tr_TR.UTF-8"));
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("tr"));
    } else {
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    }
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    env.insert(QStringLiteral("KIVRA_JOURNEY_OUT"), l.out);
    env.insert(QStringLiteral("KIVRA_JOURNEY_MODE"), mode);
    return env;
}

} // namespace journey
