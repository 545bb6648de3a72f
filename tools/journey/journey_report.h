#pragma once
// The driver's report (see journey_driver.h), read back by the tests and the
// guide's picture runner.
#include <QFile>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

namespace journey {

struct Report {
    QList<QPair<int, QString>> steps; // number, title
    QSet<int> ok;
    QString failure;                  // "FAIL n text" without "FAIL "
    int failedStep = 0;
    QStringList notes;
    bool ended = false;
};

inline Report readReport(const QString &path)
{
    Report r;
    QFile f(path);
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    for (const QByteArray &raw : bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.startsWith(QLatin1String("STEP "))) {
            const int sp = line.indexOf(QLatin1Char(' '), 5);
            r.steps.append({line.mid(5, sp - 5).toInt(), line.mid(sp + 1)});
        } else if (line.startsWith(QLatin1String("OK "))) {
            r.ok.insert(line.mid(3).toInt());
        } else if (line.startsWith(QLatin1String("FAIL "))) {
            const int sp = line.indexOf(QLatin1Char(' '), 5);
            r.failedStep = line.mid(5, sp - 5).toInt();
            r.failure = line.mid(sp + 1);
        } else if (line.startsWith(QLatin1String("NOTE "))) {
            r.notes << line.mid(5);
        } else if (line == QLatin1String("END")) {
            r.ended = true;
        }
    }
    return r;
}

} // namespace journey

namespace journey {

// The first step of `r` that did not end well, as a sentence for the test's
// failure ("step 3 (title) failed: why"); empty when every step began ended.
inline QString firstFailedStep(const Report &r, bool finished, int exitCode, bool crashed)
{
    for (const auto &step : r.steps) {
        if (r.ok.contains(step.first))
            continue;
        const QString why = r.failedStep == step.first ? r.failure
                            : !finished                ? QStringLiteral("the program did not end in time")
                                                       : QStringLiteral("the program ended with status %1 (%2)")
                                                           .arg(exitCode)
                                                           .arg(crashed ? QStringLiteral("crash")
                                                                        : QStringLiteral("normal"));
        return QStringLiteral("step %1 (%2) failed: %3").arg(step.first).arg(step.second, why);
    }
    return QString();
}

} // namespace journey
