#pragma once
// The style check: pycodestyle's checker with the library's defaults over one
// file, run in a child Python (see pythontool.h) in the file's folder with
// the file's base name, so the report's path field is that base name. The
// user's pycodestyle configuration file is not read, so what the learner sees
// does not depend on the machine. A failing tool throws
// pythontool::ToolError.
#include <QString>
#include <QStringList>

class PyCodeChecker {
public:
    // `filename` is used exactly as given, relative to `workingDirectory`
    // (the process's own folder when empty).
    explicit PyCodeChecker(const QString &filename, const QString &workingDirectory = QString());

    struct Lists {
        QStringList lineList;   // 1-based line, as text
        QStringList cursorList; // 1-based column, as text
        QStringList textList;   // " CODE message", cut before a further ":"
    };

    // Runs the check once and returns its report: one finding per line, each
    // ended by a line feed; the empty text for a clean file.
    QString getString() const;
    // Parses a report. The "<file name>:" prefix is cut off as a whole, so a
    // file name holding ":" does not shift the fields; a line with fewer than
    // three fields after it throws std::runtime_error.
    Lists getListFromString(const QString &text) const;

    const QString &filename() const { return checker; }

private:
    QString checker; // the file to check
    QString workingDirectory;
};
