/*
 * Runs a Python program in a child process, blocks until it ends and returns its standard output,
 * turning each failure it detects into a ToolError. The interpreter and time limit come from two
 * file-level overrides that are read afresh on each run, without a lock. The order in run()
 * matters: start, feed and close the input, wait, then judge the exit before handing out the
 * output.
 */
#include "pythontool.h"

#include <QProcess>

namespace pythontool {

namespace {
QString s_interpreter;
int s_timeout = 0;

// A Python traceback names the exception at its end, so the last line that is not blank gives the
// shortest useful reason.
QString lastLine(const QByteArray &bytes)
{
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int i = lines.size() - 1; i >= 0; --i) {
        const QString l = lines.at(i).trimmed();
        if (!l.isEmpty())
            return l;
    }
    return QString();
}
} // namespace

ToolError::ToolError(const QString &message) : std::runtime_error(message.toStdString()) {}

QString interpreter()
{
    return s_interpreter.isEmpty() ? QStringLiteral("/usr/bin/python3") : s_interpreter;
}

// Zero or a negative override means the default.
int timeoutMs() { return s_timeout > 0 ? s_timeout : 30000; }

void setInterpreterOverride(const QString &program) { s_interpreter = program; }
void setTimeoutOverride(int milliseconds) { s_timeout = milliseconds; }

QString run(const Run &r)
{
    QProcess p;
    if (!r.workingDirectory.isEmpty())
        p.setWorkingDirectory(r.workingDirectory);
    QStringList args{QStringLiteral("-I"), QStringLiteral("-X"), QStringLiteral("utf8"),
                     QStringLiteral("-c"), r.code};
    args += r.arguments;
    p.start(interpreter(), args);
    // Starting and finishing are each given the full limit, so a call may block for up to about
    // twice that time.
    if (!p.waitForStarted(timeoutMs())) {
        throw ToolError(QStringLiteral("%1 başlatılamadı: %2 (%3)")
                            .arg(r.toolName, p.errorString(), interpreter()));
    }
    if (!r.input.isEmpty())
        p.write(r.input);
    // A program reading its standard input to the end would wait until the time-out without this
    // end of file.
    p.closeWriteChannel();
    if (!p.waitForFinished(timeoutMs())) {
        p.kill();
        // Gives the killed child time to be collected before `p` is destroyed.
        p.waitForFinished(5000);
        // 30000 ms is shown as "30", 1500 ms as "1.5".
        throw ToolError(QStringLiteral("%1 %2 saniye içinde bitmedi; denetim durduruldu.")
                            .arg(r.toolName)
                            .arg(timeoutMs() / 1000.0, 0, 'g', 3));
    }
    const QByteArray out = p.readAllStandardOutput();
    const QByteArray err = p.readAllStandardError();
    if (p.exitStatus() != QProcess::NormalExit)
        throw ToolError(QStringLiteral("%1 beklenmedik biçimde kapandı.").arg(r.toolName));
    if (p.exitCode() != 0) {
        QString why = lastLine(err);
        throw ToolError(QStringLiteral("%1 bir hatayla sonlandı (çıkış kodu %2)%3")
                            .arg(r.toolName)
                            .arg(p.exitCode())
                            .arg(why.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + why));
    }
    return QString::fromUtf8(out);
}

} // namespace pythontool

