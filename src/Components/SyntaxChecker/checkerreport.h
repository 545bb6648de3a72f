#pragma once
// What the program does to the type checker's report before anyone reads it:
//
// - drops the records that are false alarms on correct beginner programs,
//   by the table reportFilter of Config/checker_filter.db (a rule, a pattern
//   of the message's first line and a condition on the learner's source);
// - turns the message lines that the checker's Turkish catalogue leaves in
//   English into the program's own Turkish text, by the table checkerText of
//   Config/checker_texts.db (the English text with {name} markers, the
//   Turkish text with the same markers);
// - counts the summary's errors, warnings and notes anew.
//
// Both tables are read once, when the coordinator is built.
#include "diagnostic.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace checkerreport {

struct FilterRow {
    QString rule;
    QRegularExpression pattern; // on the message's first line
    QString condition;          // see ReportRules::holds
};

struct TextRow {
    QRegularExpression english; // the whole line, one group per marker
    QStringList names;          // the markers in the order of the groups
    QString turkish;
};

class ReportRules {
public:
    // Reads both tables of the program folder's Config. A table that cannot
    // be read leaves its list empty and prints one line: the report then
    // goes through unfiltered or untranslated.
    void load(const QString &programDir);

    // Filters, translates and recounts `report` (the checker's report after
    // the key rewrite: "diagnostics" and "summary"). `source` is the text of
    // the checked file (empty when it could not be read: nothing is dropped).
    void apply(nlohmann::ordered_json &report, const QString &source) const;

    // True when a filter row drops the record.
    bool dropped(const Diagnostic &d, const QStringList &sourceLines) const;
    // The message with every line that a text row knows in Turkish.
    QString turkish(const QString &message) const;

    // The English text of a catalogue entry as a pattern of a whole line.
    static TextRow textRow(const QString &english, const QString &turkish);

    QList<FilterRow> filters;
    QList<TextRow> texts;

private:
    bool holds(const QString &condition, const QRegularExpressionMatch &m, const Diagnostic &d,
               const QStringList &sourceLines) const;
};

} // namespace checkerreport
