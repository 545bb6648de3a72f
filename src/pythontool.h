#pragma once
// Runs a checker library of the system's Python as a child program:
// /usr/bin/python3 -I -X utf8 -c <code> <arguments>, started with an
// argument list (no shell), UTF-8 on standard input and output, with a time
// limit. -I keeps the learner's PYTHONPATH, user site folder and working
// folder out of the imports, so only the installed libraries are used.
//
// A run that cannot start, exits with an error, crashes or runs out of time
// throws pythontool::ToolError with a Turkish text for the learner; it never
// comes back as an empty report.
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace pythontool {

class ToolError : public std::runtime_error {
public:
    explicit ToolError(const QString &message);
    QString text() const { return QString::fromUtf8(what()); }
};

struct Run {
    QString toolName;         // shown in failure texts, e.g. "Ölü kod denetleyicisi (vulture)"
    QString code;             // the Python program given to -c
    QStringList arguments;    // sys.argv[1:]
    QByteArray input;         // standard input, closed after it is written
    QString workingDirectory; // empty: the process's own
};

// Returns everything the program wrote on standard output, decoded as UTF-8.
// What it writes on standard error is ignored unless the run fails.
QString run(const Run &r);

// The interpreter and the time limit; tests point them elsewhere. An empty
// text and 0 restore "/usr/bin/python3" and 30 seconds.
void setInterpreterOverride(const QString &program);
void setTimeoutOverride(int milliseconds);
QString interpreter();
int timeoutMs();

} // namespace pythontool
