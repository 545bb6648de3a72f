#pragma once
// The package manager's test bench: a temporary program folder, stand-ins
// for "pip3" and "python3" on PATH that record their arguments and answer
// from files the test writes, and a recorder of the dialog's four signals.
//
// Files in the stand-in folder (FakeBin::file):
//   listing        what "pip3 list ..." prints (pip's JSON listing)
//   pip3.status    its exit status (default 0)
//   slow-first     present: the next listing sleeps 1.5 s and prints
//                  listing.old instead, then the file is gone
//   out            what "python3 -m pip ..." prints on standard output
//   err            what it prints on standard error
//   status         its exit status (default 0), or "kill" to die of SIGKILL
//   hold           present: python3 waits until the test removes it
//   listing.next   present: becomes `listing` when python3 ends (the
//                  installed packages after the change)
//   done           written by python3 just before it ends
#include "Components/TopMenu/Settings/pmdialog.h"
#include "settings_testkit.h"

#include <QComboBox>
#include <QListWidget>
#include <QObject>
#include <QPushButton>
#include <QTextEdit>

class PipBench {
public:
    PipBench()
    {
        bin.record(QStringLiteral("pip3"), R"(d=$(dirname "$0")
if [ -f "$d/slow-first" ]; then rm -f "$d/slow-first"; sleep 1.5; cat "$d/listing.old"; exit 0; fi
cat "$d/listing" 2>/dev/null
exit $(cat "$d/pip3.status" 2>/dev/null || echo 0)
)");
        bin.record(QStringLiteral("python3"), R"(d=$(dirname "$0")
while [ -f "$d/hold" ]; do sleep 0.02; done
[ -f "$d/err" ] && cat "$d/err" >&2
[ -f "$d/out" ] && cat "$d/out"
[ -f "$d/listing.next" ] && mv "$d/listing.next" "$d/listing"
s=$(cat "$d/status" 2>/dev/null || echo 0)
touch "$d/done"
[ "$s" = kill ] && kill -9 $$
exit $s
)");
        setListing(R"([{"name": "PyQt5", "version": "5.15.9"}, {"name": "requests", "version": "2.25.0"},)"
                   R"( {"name": "Typing_Extensions", "version": "4.5.0"}])");
    }

    void put(const QString &name, const QByteArray &bytes) const
    {
        QFile f(bin.file(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    void setListing(const QByteArray &json) const { put(QStringLiteral("listing"), json); }
    void drop(const QString &name) const { QFile::remove(bin.file(name)); }
    bool exists(const QString &name) const { return QFile::exists(bin.file(name)); }
    QList<QStringList> pythonCalls() const { return bin.calls(QStringLiteral("python3")); }
    QList<QStringList> pipCalls() const { return bin.calls(QStringLiteral("pip3")); }

    FakeBin bin;
};

// The four signals of a dialog, in the order they were delivered.
class SignalLog : public QObject {
public:
    explicit SignalLog(PMDialog *d)
    {
        connect(d, &PMDialog::outSignal, this, [this](const QString &t) { events << QStringLiteral("out:") + t; });
        connect(d, &PMDialog::okSignal, this, [this](const QString &t, bool b) {
            events << QStringLiteral("ok:%1:%2").arg(t, b ? QStringLiteral("true") : QStringLiteral("false"));
        });
        connect(d, &PMDialog::_updateSignal, this, [this] { events << QStringLiteral("update"); });
        connect(d, &PMDialog::_messagesSignal, this,
                [this](int err, const QString &t) { events << QStringLiteral("msg:%1:%2").arg(err).arg(t); });
    }
    QStringList events;
    QStringList without(const QString &prefix) const
    {
        QStringList out;
        for (const QString &e : events)
            if (!e.startsWith(prefix))
                out << e;
        return out;
    }
};
