#pragma once
// Stand-in terminals for the run tests: small shell scripts put first on
// PATH under the names of the built-in Linux templates' terminals. Each one
// records its arguments and then runs its command the way the real terminal
// does: mate-terminal and xfce4-terminal execute the words after "-x",
// gnome-terminal those after "--", xterm hands a single word after "-e" to
// a shell (several words are executed directly), and konsole splits the
// text after "-e" into words itself (quotes as the shell reads them), then
// replaces every "$NAME" of a set variable, inside quotes too, and runs the
// words without a shell. With
// "-hold"/"--hold" they stay, as the real ones keep their window, until the
// release file exists (at most 20 s). A stand-in "bash" answers the
// templates' "exec bash" at once. No real terminal is ever started.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace cmdtest {

struct StandIns {
    QString bin;     // the folder put first on PATH
    QString logDir;  // <name>.args: one argument per line, "--end--" after each call
    QString release; // created by the test to let a holding terminal go
    QByteArray oldPath;

    void install(const QString &root)
    {
        bin = root + QStringLiteral("/standin-bin");
        logDir = root + QStringLiteral("/standin-log");
        release = root + QStringLiteral("/standin-release");
        QDir().mkpath(bin);
        QDir().mkpath(logDir);
        const QByteArray record = "log=\"$KIVRA_STANDIN_LOG/$(basename \"$0\").args\"\n"
                                  "for a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"$log\"\n"
                                  "echo --end-- >> \"$log\"\n";
        const QByteArray hold = "hold_on() {\n"
                                "  n=0\n"
                                "  while [ ! -e \"$KIVRA_STANDIN_RELEASE\" ] && [ $n -lt 400 ]; do sleep 0.05; n=$((n+1)); done\n"
                                "}\n";
        write(QStringLiteral("mate-terminal"), "#!/bin/sh\n" + record
                                                   + "while [ $# -gt 0 ]; do\n"
                                                     "  case \"$1\" in\n"
                                                     "    -x|--execute) shift; exec \"$@\";;\n"
                                                     "    *) shift;;\n"
                                                     "  esac\n"
                                                     "done\n");
        write(QStringLiteral("xfce4-terminal"), "#!/bin/sh\n" + record
                                                    + "while [ $# -gt 0 ]; do\n"
                                                      "  case \"$1\" in\n"
                                                      "    -x|--execute) shift; exec \"$@\";;\n"
                                                      "    *) shift;;\n"
                                                      "  esac\n"
                                                      "done\n");
        write(QStringLiteral("gnome-terminal"), "#!/bin/sh\n" + record
                                                    + "while [ $# -gt 0 ]; do\n"
                                                      "  case \"$1\" in\n"
                                                      "    --) shift; exec \"$@\";;\n"
                                                      "    *) shift;;\n"
                                                      "  esac\n"
                                                      "done\n");
        const QByteArray eRunner = "hold=0\n"
                                   "while [ $# -gt 0 ]; do\n"
                                   "  case \"$1\" in\n"
                                   "    -hold|--hold) hold=1; shift;;\n"
                                   "    -e) shift\n"
                                   "        if [ $# -eq 1 ]; then sh -c \"$1\"; else \"$@\"; fi\n"
                                   "        [ $hold -eq 1 ] && hold_on\n"
                                   "        exit 0;;\n"
                                   "    *) shift;;\n"
                                   "  esac\n"
                                   "done\n";
        write(QStringLiteral("konsole"),
              "#!/usr/bin/python3 -I\n"
              "import os, re, shlex, subprocess, sys, time\n"
              "with open(os.path.join(os.environ['KIVRA_STANDIN_LOG'], 'konsole.args'), 'a', encoding='utf-8') as log:\n"
              "    for a in sys.argv[1:]:\n"
              "        log.write(a + '\\n')\n"
              "    log.write('--end--\\n')\n"
              "def expand(word):\n"
              "    return re.sub(r'\\$([A-Z_][A-Z0-9_]*)',\n"
              "                  lambda m: os.environ.get(m.group(1), m.group(0)), word)\n"
              "args, hold = sys.argv[1:], False\n"
              "while args:\n"
              "    a = args.pop(0)\n"
              "    if a in ('-hold', '--hold'):\n"
              "        hold = True\n"
              "    elif a == '-e':\n"
              "        words = shlex.split(args[0]) if len(args) == 1 else args\n"
              "        try:\n"
              "            subprocess.call([expand(w) for w in words])\n"
              "        except OSError:\n"
              "            pass\n"
              "        n = 0\n"
              "        while hold and not os.path.exists(os.environ['KIVRA_STANDIN_RELEASE']) and n < 400:\n"
              "            time.sleep(0.05)\n"
              "            n += 1\n"
              "        sys.exit(0)\n");
        write(QStringLiteral("xterm"), "#!/bin/sh\n" + record + hold + eRunner);
        write(QStringLiteral("bash"), "#!/bin/sh\n" + record + "exit 0\n");
        oldPath = qgetenv("PATH");
        qputenv("PATH", bin.toLocal8Bit() + ":" + oldPath);
        qputenv("KIVRA_STANDIN_LOG", logDir.toLocal8Bit());
        qputenv("KIVRA_STANDIN_RELEASE", release.toLocal8Bit());
    }

    void uninstall()
    {
        letGo();
        if (!oldPath.isEmpty())
            qputenv("PATH", oldPath);
        qunsetenv("KIVRA_STANDIN_LOG");
        qunsetenv("KIVRA_STANDIN_RELEASE");
    }

    void letGo() const
    {
        if (release.isEmpty())
            return;
        QFile f(release);
        f.open(QIODevice::WriteOnly);
    }

    // The calls of one stand-in, each a list of its arguments.
    QList<QStringList> calls(const QString &name) const
    {
        QFile f(logDir + QLatin1Char('/') + name + QStringLiteral(".args"));
        QList<QStringList> out;
        if (!f.open(QIODevice::ReadOnly))
            return out;
        QStringList current;
        for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
            if (line == QLatin1String("--end--")) {
                out << current;
                current.clear();
            } else if (!line.isNull()) {
                current << line;
            }
        }
        return out;
    }

    void clearLog() const
    {
        QDir d(logDir);
        for (const QString &n : d.entryList(QDir::Files))
            d.remove(n);
    }

private:
    void write(const QString &name, const QByteArray &body) const
    {
        QFile f(bin + QLatin1Char('/') + name);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(body);
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    }
};

} // namespace cmdtest
