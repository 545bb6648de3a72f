#pragma once
// The dead-code check: vulture's scanner, with its default settings, over a
// source text given without a file name, so every report line begins with
// ".:" followed by the line number. The scan runs once, in the constructor,
// in a child Python (see pythontool.h); a failing tool throws
// pythontool::ToolError.
#include <QString>
#include <QStringList>

class DeadCodeChecker {
public:
    explicit DeadCodeChecker(const QString &text);

    // The report with every ":" removed.
    QString getString() const;
    // The same, split at every line feed; the last element is the empty text
    // after the final line feed (an empty report gives one empty text).
    QStringList getList() const;

    // The report as the library printed it.
    const QString &report() const { return vultureObject; }

private:
    QString vultureObject;
};
