// The stored records follow the lines that Enter, Delete and Backspace add
// or remove, and the last report can be written into the log folder.
#include "SyntaxCheck.h"

#include "machineid.h"
#include "textrules.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <stdexcept>

namespace {

int field(const Diagnostic &d, const char *which, const char *name)
{
    return diagnostic::rangeValue(d, which, name);
}

void setField(Diagnostic &d, const char *which, const char *name, int value)
{
    diagnostic::ensureRange(d);
    auto &end = d["range"][which];
    if (!end.is_object())
        end = {{"line", 0}, {"character", 0}};
    end[name] = value;
}

// One key press that added a line at line L, column C (the cursor before
// the key). Returns whether the record changed.
bool followInsertion(Diagnostic &d, int L, int C)
{
    const int s = field(d, "start", "line");
    const int e = field(d, "end", "line");
    const int sc = field(d, "start", "character");
    const int ec = field(d, "end", "character");
    auto moveDown = [&] {
        setField(d, "start", "line", s + 1);
        setField(d, "end", "line", e + 1);
    };
    auto endDown = [&] { setField(d, "end", "line", e + 1); };

    if (s > L) { // wholly below
        moveDown();
        return true;
    }
    if (s < L && L < e) { // spans the edited line
        endDown();
        return true;
    }
    if (s == L && e == L) { // on the edited line only
        if (C == 0) {
            moveDown();
            return true;
        }
        if (C == ec)
            return false;
        if (sc < C && C < ec) { // split inside the record
            endDown();
            setField(d, "end", "character", ec - C);
            return true;
        }
        if (0 < C && C <= sc) { // the whole record goes down with the rest of the line
            moveDown();
            setField(d, "start", "character", sc - C);
            setField(d, "end", "character", ec - C);
            return true;
        }
        return false; // after the record: it stays
    }
    if (e == L && s < L) { // ends on the edited line
        if (C == 0) {
            endDown();
            return true;
        }
        if (C == ec)
            return false;
        if (0 < C && C < ec) {
            endDown();
            setField(d, "end", "character", ec - C);
            return true;
        }
        return false;
    }
    if (s == L && e > L) { // starts on the edited line
        if (C == 0) {
            moveDown();
            return true;
        }
        if (C > sc) {
            endDown();
            return true;
        }
        if (0 < C && C <= sc) { // its start goes down with the rest of the line
            moveDown();
            setField(d, "start", "character", sc - C);
            return true;
        }
    }
    return false;
}

// One key press that removed a line at line L, column C.
bool followRemoval(Diagnostic &d, int L, int C)
{
    const int s = field(d, "start", "line");
    const int e = field(d, "end", "line");
    if (s > L) {
        setField(d, "start", "line", s - 1);
        setField(d, "end", "line", e - 1);
        return true;
    }
    if (s < L && L <= e) {
        setField(d, "end", "line", e - 1);
        return true;
    }
    if (s == L && C == 0) {
        setField(d, "start", "line", s - 1);
        setField(d, "end", "line", e - 1);
        return true;
    }
    return false;
}

} // namespace

void writeLog::updateLines(QsciScintilla *textPad, QPair<int, int> prev_position, QPair<int, int> position)
{
    const auto list = errDict.records(textPad);
    if (!list)
        return;
    const int d = prev_position.first - position.first;
    if (d == 0)
        return;
    const int L = prev_position.first;
    const int C = prev_position.second;
    for (auto &record : *list) {
        if (!record.is_object())
            continue;
        const bool changed = d < 0 ? followInsertion(record, L, C) : followRemoval(record, L, C);
        if (changed)
            addErrorConsole(textPad, false);
    }
}

// ---------------------------------------------------------------- result file

quint64 writeLog::generate_system_id()
{
    return machineid::machineId();
}

QString writeLog::resultFileName(quint64 machineId, const QDateTime &now)
{
    return QStringLiteral("Error_") + QString::number(machineId) + QLatin1Char('-')
           + textrules::cDateTimeText(now, QStringLiteral("yyyy_MM_dd-HH_mm_ss.zzz")) + QStringLiteral(".json");
}

void writeLog::initialize_log(QsciScintilla *)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString name = resultFileName(generate_system_id(), now);
    QDir().mkpath(data_folder); // a folder that cannot be made shows up below
    // Before the first check there is no report yet: an empty one is written.
    nlohmann::ordered_json r = report();
    if (r.is_null())
        r = nlohmann::ordered_json{{"diagnostics", nlohmann::ordered_json::array()}};
    const QByteArray text = textrules::jsonDumps(r, 4, textrules::JsonAscii::Escape);
    QFile f(QDir(data_folder).filePath(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(
            QStringLiteral("%1 yazılamadı: %2").arg(f.fileName(), f.errorString()).toStdString());
    if (f.write(text) != text.size())
        throw std::runtime_error(
            QStringLiteral("%1 yazılamadı: %2").arg(f.fileName(), f.errorString()).toStdString());
    f.close();
}
