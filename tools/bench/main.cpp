// kivra_bench: how long the learner waits, measured on the real program.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/tools/bench/kivra_bench \
//       [--before OLD_BUILD_DIR] [--runs 7] [--skip launch,session,typing,replace]
//
// 1. The launch of the program to its start page, in a fresh program folder
//    and home each time, seen from outside: the time from the start of the
//    process to the first viewable window with the start page's name. The
//    median is printed.
// 2. The resident memory (VmRSS) at the start page, once the process has
//    gone quiet (whatever it builds after showing the start page is done).
// 3. A learner's session, seen from outside: the program started with a
//    generated file of 1,000 lines, five rounds of 52 letters typed into its
//    main window, then F1: the resident memory after the typing rounds, the
//    time from F1 to the help guide's page shown (its first lines painted),
//    and the resident memory then.
// 4. The CPU time per key of letters typed at the end of line 5 of
//    generated files of 100, 1,000 and 10,000 lines, and of a Return there.
// 5. "Tümünü Değiştir" in generated files of 500 and 2,000 lines.
//
// With --before, an older build's program and bench (its build folder,
// where kivra/kivra and tools/bench/kivra_bench are) are measured in the
// same run, alternately, for a side-by-side figure.
#include "editing.h"
#include "programfolder.h"
#include "x11windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QPoint>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Launch {
    double ms = -1;
    double rssMb = -1;
};

const char *const kStartPageName = "KiVra Kod Editörü";

double median(std::vector<double> v)
{
    v.erase(std::remove_if(v.begin(), v.end(), [](double x) { return x < 0; }), v.end());
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

long cpuTicks(pid_t pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = f.readAll();
    const int close = line.lastIndexOf(')');
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    // utime and stime are fields 14 and 15 of the whole line.
    return fields.size() > 13 ? fields.at(11).toLong() + fields.at(12).toLong() : -1;
}

double rssMb(pid_t pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

// Starts `argv` in its own process group, with `env`, in `cwd`.
pid_t spawn(const QStringList &args, const QStringList &env, const QString &cwd)
{
    std::vector<QByteArray> a, e;
    for (const QString &s : args)
        a.push_back(QFile::encodeName(s));
    for (const QString &s : env)
        e.push_back(s.toLocal8Bit());
    std::vector<char *> av, ev;
    for (QByteArray &s : a)
        av.push_back(s.data());
    for (QByteArray &s : e)
        ev.push_back(s.data());
    av.push_back(nullptr);
    ev.push_back(nullptr);
    const QByteArray dir = QFile::encodeName(cwd);
    const pid_t pid = fork();
    if (pid == 0) {
        setsid();
        if (chdir(dir.constData()) != 0)
            _exit(126);
        const int null = ::open("/dev/null", O_RDWR);
        if (null >= 0) {
            dup2(null, 0);
            dup2(null, 1);
            dup2(null, 2);
        }
        execve(av[0], av.data(), ev.data());
        _exit(127);
    }
    return pid;
}

void stop(pid_t pid)
{
    kill(-pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            break;
        QThread::msleep(20);
        if (i == 50)
            kill(-pid, SIGKILL);
    }
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, WNOHANG);
}

QStringList environmentWith(const QString &home)
{
    QStringList env;
    for (const QString &entry : QProcessEnvironment::systemEnvironment().toStringList()) {
        const QString name = entry.section('=', 0, 0);
        if (name != "HOME" && name != "TMPDIR" && name != "XDG_RUNTIME_DIR" && name != "KIVRA_SERVICE_URL"
            && name != "QT_QPA_PLATFORM")
            env << entry;
    }
    env << "HOME=" + home << "TMPDIR=" + home + "/tmp" << "XDG_RUNTIME_DIR=" + home + "/tmp"
        // No web service here: every call is refused at once, alike in every run.
        << "KIVRA_SERVICE_URL=https://127.0.0.1:9" << "QTWEBENGINE_DISABLE_SANDBOX=1";
    return env;
}

// Until the process has gone quiet: no CPU tick in the last second, and at
// least three seconds on (twenty at most).
void waitQuiet(pid_t pid)
{
    long last = cpuTicks(pid);
    QElapsedTimer quietFor, total;
    quietFor.start();
    total.start();
    while (total.elapsed() < 20000 && (quietFor.elapsed() < 1000 || total.elapsed() < 3000)) {
        QThread::msleep(100);
        const long now = cpuTicks(pid);
        if (now != last) {
            last = now;
            quietFor.restart();
        }
    }
}

// The next run starts on an empty screen.
void waitGone(X11Windows &x, const std::function<bool(const std::string &)> &matches)
{
    for (int i = 0; i < 200; ++i) {
        bool any = false;
        for (const std::string &name : x.viewableNames())
            any = any || matches(name);
        if (!any)
            break;
        QThread::msleep(10);
    }
}

// One launch: the time to the first viewable window whose name `matches`,
// then the resident memory once the process has been quiet for a while.
Launch measureLaunch(X11Windows &x, const QStringList &args, const QString &home, const QString &cwd,
                     const std::function<bool(const std::string &)> &matches)
{
    Launch result;
    const QStringList env = environmentWith(home);
    const auto t0 = Clock::now();
    const pid_t pid = spawn(args, env, cwd);
    if (pid <= 0)
        return result;
    while (Clock::now() - t0 < std::chrono::seconds(30)) {
        bool seen = false;
        for (const std::string &name : x.viewableNames())
            seen = seen || matches(name);
        if (seen) {
            result.ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            break;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return result;
        QThread::usleep(500);
    }
    if (result.ms >= 0) {
        waitQuiet(pid);
        result.rssMb = rssMb(pid);
    }
    stop(pid);
    waitGone(x, matches);
    return result;
}

Launch launchKivra(X11Windows &x, const QString &executable)
{
    bench::ProgramFolder folder(executable);
    if (!folder.ok())
        return {};
    return measureLaunch(x, {folder.executable()}, folder.home(), folder.home(),
                         [](const std::string &name) { return name == kStartPageName; });
}

struct Session {
    double typedRssMb = -1; // after the typing rounds, once quiet
    double helpMs = -1;     // F1 to the guide's first lines painted
    double helpRssMb = -1;  // with the guide open, once quiet
};

// The main window: the only window at least 1200 x 700.
X11Windows::Window mainWindowOf(X11Windows &x)
{
    for (const X11Windows::Window &w : x.viewable())
        if (w.width >= 1200 && w.height >= 700)
            return w;
    return {};
}

// Where the session clicks, from the main window's top left corner.
struct Layout {
    int width = 0, height = 0;
    QPoint ribbonHelpTab, editor;
    bool ok = false;
};

// A learner's session on the real program (see the top of this file).
Session sessionKivra(X11Windows &x, const QString &executable, const Layout &layout)
{
    Session result;
    bench::ProgramFolder folder(executable);
    if (!folder.ok())
        return result;
    const QString file = folder.home() + QStringLiteral("/program.py");
    if (!bench::writeText(file, bench::generatedProgram(1000)))
        return result;
    const pid_t pid = spawn({folder.executable(), file}, environmentWith(folder.home()), folder.home());
    if (pid <= 0)
        return result;
    const auto ours = [](const std::string &name) {
        return name == kStartPageName || name == "Yardım" || name.find("program.py") != std::string::npos;
    };
    X11Windows::Window window;
    QElapsedTimer waited;
    waited.start();
    while (!window.id && waited.elapsed() < 30000 && waitpid(pid, nullptr, WNOHANG) != pid) {
        QThread::msleep(20);
        window = mainWindowOf(x);
    }
    if (!window.id || window.width != layout.width || window.height != layout.height) {
        stop(pid);
        waitGone(x, ours);
        return result;
    }
    waitQuiet(pid);
    // Into the editor, which then has the keys.
    x.click(window.x + layout.editor.x(), window.y + layout.editor.y());
    QThread::msleep(300);

    // Five rounds as the typing measurement types them: 52 letters 30 ms
    // apart, and a pause after each round.
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 52; ++i) {
            const char letter[2] = {char('a' + i % 26), 0};
            x.key(letter);
            QThread::msleep(30);
        }
        QThread::msleep(600);
    }
    waitQuiet(pid);
    result.typedRssMb = rssMb(pid);

    // The ribbon's "Yardım" page, where F1 opens the guide; its page is
    // shown once its header's text is painted (a blank view has a colour or
    // two there, text dozens).
    x.click(window.x + layout.ribbonHelpTab.x(), window.y + layout.ribbonHelpTab.y());
    QThread::msleep(500);
    const auto t0 = Clock::now();
    x.key("F1");
    while (Clock::now() - t0 < std::chrono::seconds(30) && waitpid(pid, nullptr, WNOHANG) != pid) {
        bool shown = false;
        for (const X11Windows::Window &w : x.viewable()) {
            if (w.name != "Yardım")
                continue;
            const int width = std::min(w.width, 900), height = std::min(w.height, 200);
            shown = width > 0 && height > 0 && x.colours(w.id, 0, 0, width, height, 2) >= 12;
        }
        if (shown) {
            result.helpMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            break;
        }
        QThread::usleep(500);
    }
    if (result.helpMs >= 0) {
        waitQuiet(pid);
        result.helpRssMb = rssMb(pid);
    }
    stop(pid);
    waitGone(x, ours);
    return result;
}

// Runs one in-process measurement in a process of its own and gives its
// result line.
QString worker(const QString &bench, const QString &kind, const QString &program, int lines)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KIVRA_SERVICE_URL", "https://127.0.0.1:9");
    env.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
    env.remove("QT_QPA_PLATFORM");
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(bench, {"--worker", kind, program, QString::number(lines)});
    if (!p.waitForFinished(600000)) {
        p.kill();
        p.waitForFinished();
        return QStringLiteral("error timed out");
    }
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        if (line.startsWith(kind.toLatin1()) || line.startsWith("error"))
            return QString::fromUtf8(line);
    }
    return QStringLiteral("error no result (exit %1)").arg(p.exitCode());
}

QString field(const QString &line, const QString &name)
{
    for (const QString &part : line.split(' ')) {
        if (part.startsWith(name + '='))
            return part.mid(name.size() + 1);
    }
    return QStringLiteral("?");
}

struct Build {
    QString label;
    QString program;
    QString bench;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 5 && QByteArray(argv[1]) == "--worker") {
        const QByteArray kind = argv[2];
        const QString program = QString::fromLocal8Bit(argv[3]);
        const int lines = QByteArray(argv[4]).toInt();
        int qtArgc = 1;
        if (kind == "typing")
            return bench::typingWorker(qtArgc, argv, program, lines);
        if (kind == "replace")
            return bench::replaceWorker(qtArgc, argv, program, lines);
        if (kind == "layout")
            return bench::layoutWorker(qtArgc, argv, program);
        return 2;
    }

    QCoreApplication app(argc, argv);
    const QString here = QCoreApplication::applicationDirPath();
    QString before;
    int runs = 7;
    QStringList skip;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--before" && i + 1 < args.size())
            before = args[++i];
        else if (args[i] == "--runs" && i + 1 < args.size())
            runs = args[++i].toInt();
        else if (args[i] == "--skip" && i + 1 < args.size())
            skip = args[++i].split(',');
        else {
            std::fprintf(stderr, "usage: kivra_bench [--before BUILD_DIR] [--runs N] [--skip launch,session,typing,replace]\n");
            return 2;
        }
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "kivra_bench needs an X display: run it under xvfb-run -a -s \"-screen 0 "
                             "1920x1080x24\"\n");
        return 2;
    }

    std::vector<Build> builds{{"this build", QDir(here + "/../../kivra").absoluteFilePath("kivra"),
                               QCoreApplication::applicationFilePath()}};
    if (!before.isEmpty())
        builds.push_back({"before", QDir(before).absoluteFilePath("kivra/kivra"),
                          QDir(before).absoluteFilePath("tools/bench/kivra_bench")});
    for (const Build &b : builds) {
        if (!QFileInfo(b.program).isExecutable()) {
            std::fprintf(stderr, "no program at %s\n", qPrintable(b.program));
            return 2;
        }
    }
    std::printf("kivra_bench: %d runs\n", runs);

    if (!skip.contains("launch")) {
        X11Windows x;
        if (!x.ok()) {
            std::fprintf(stderr, "cannot open the X display\n");
            return 2;
        }
        std::vector<std::vector<double>> times(builds.size()), memory(builds.size());
        for (int run = 0; run < runs; ++run) {
            // Alternating, and each in a different place of the order.
            std::vector<int> order;
            for (size_t i = 0; i < builds.size(); ++i)
                order.push_back(int(i));
            std::rotate(order.begin(), order.begin() + run % order.size(), order.end());
            for (int who : order) {
                const Launch l = launchKivra(x, builds[who].program);
                times[who].push_back(l.ms);
                memory[who].push_back(l.rssMb);
                std::printf("  run %d %-10s %7.0f ms %6.0f MB\n", run + 1, qPrintable(builds[who].label), l.ms,
                            l.rssMb);
                std::fflush(stdout);
            }
        }
        std::printf("\n(1) launch to the start page, median of %d:\n", runs);
        for (size_t i = 0; i < builds.size(); ++i)
            std::printf("    %-12s %6.0f ms\n", qPrintable(builds[i].label), median(times[i]));
        std::printf("(2) resident memory at the start page (VmRSS, median):\n");
        for (size_t i = 0; i < builds.size(); ++i)
            std::printf("    %-12s %6.0f MB\n", qPrintable(builds[i].label), median(memory[i]));
        std::fflush(stdout);
    }

    if (!skip.contains("session")) {
        X11Windows x;
        if (!x.ok() || !x.canDrive()) {
            std::fprintf(stderr, "cannot open the X display or its test extension (libXtst.so.6)\n");
            return 2;
        }
        // The windows are laid out alike in every build.
        Layout layout;
        const QString line = worker(builds.front().bench, "layout", builds.front().program, 0);
        layout.width = field(line, "width").toInt();
        layout.height = field(line, "height").toInt();
        layout.ribbonHelpTab = QPoint(field(line, "tab_x").toInt(), field(line, "tab_y").toInt());
        layout.editor = QPoint(field(line, "editor_x").toInt(), field(line, "editor_y").toInt());
        if (field(line, "ok") != "1") {
            std::fprintf(stderr, "the main window's layout is not known: %s\n", qPrintable(line));
            return 2;
        }
        std::vector<std::vector<double>> typed(builds.size()), help(builds.size()), helpMemory(builds.size());
        for (int run = 0; run < runs; ++run) {
            std::vector<int> order;
            for (size_t i = 0; i < builds.size(); ++i)
                order.push_back(int(i));
            std::rotate(order.begin(), order.begin() + run % order.size(), order.end());
            for (int who : order) {
                const Session s = sessionKivra(x, builds[who].program, layout);
                typed[who].push_back(s.typedRssMb);
                help[who].push_back(s.helpMs);
                helpMemory[who].push_back(s.helpRssMb);
                std::printf("  session %d %-10s %6.0f MB after typing, guide in %6.0f ms, %6.0f MB with it\n",
                            run + 1, qPrintable(builds[who].label), s.typedRssMb, s.helpMs, s.helpRssMb);
                std::fflush(stdout);
            }
        }
        std::printf("(3) a session: 1,000 lines, five typing rounds, then F1 (median of %d):\n", runs);
        for (size_t i = 0; i < builds.size(); ++i)
            std::printf("    %-12s %6.0f MB after the typing rounds, help guide shown %6.0f ms after F1, "
                        "%6.0f MB with it open\n",
                        qPrintable(builds[i].label), median(typed[i]), median(help[i]), median(helpMemory[i]));
        std::fflush(stdout);
    }

    if (!skip.contains("typing")) {
        std::printf("(4) CPU per key at the end of line 5 (all threads, idle taken off):\n");
        for (int lines : {100, 1000, 10000}) {
            for (const Build &b : builds) {
                const QString r = worker(b.bench, "typing", b.program, lines);
                std::printf("    %-12s %6d lines: %s ms per letter (%s past the right edge), %s ms per Return%s\n",
                            qPrintable(b.label), lines, qPrintable(field(r, "perkey_ms")),
                            qPrintable(field(r, "perkey_wide_ms")), qPrintable(field(r, "return_ms")),
                            field(r, "ok") == "1" ? "" : qPrintable("  [" + r + "]"));
                std::fflush(stdout);
            }
        }
    }

    if (!skip.contains("replace")) {
        std::printf("(5) \"Tümünü Değiştir\" of every n by m:\n");
        for (int lines : {500, 2000}) {
            for (const Build &b : builds) {
                const QString r = worker(b.bench, "replace", b.program, lines);
                std::printf("    %-12s %6d lines, %s matches: %s ms (CPU %s ms)%s\n", qPrintable(b.label), lines,
                            qPrintable(field(r, "matches")), qPrintable(field(r, "ms")),
                            qPrintable(field(r, "cpu_ms")), field(r, "ok") == "1" ? "" : qPrintable("  [" + r + "]"));
                std::fflush(stdout);
            }
        }
    }
    return 0;
}
