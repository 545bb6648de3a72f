#pragma once
// What the program does to the type checker's report before anyone reads it:
//
// - drops the records that are false alarms on correct beginner programs,
//   by the table reportFilter of Config/checker_filter.db (a rule, a pattern
//   of the message's first line and a condition on the learner's source);
// - turns the message lines that the checker's Turkish catalogue leaves in
//   English, or words so that a beginner cannot read them, into the
//   program's own Turkish text, by the table checkerText of
//   Config/checker_texts.db (the checker's text with {name} markers, the
//   Turkish text with the same markers; a type shown as its kind where the
//   Turkish text asks for it), and writes every literal type the checker
//   names ("Literal['a']", "Literal[5]") as its plain type (str, int); the
//   advice for an operation two types cannot do comes from the table
//   operatorAdvice of the same file, by the two types;
// - counts the summary's errors, warnings and notes anew.
//
// The tables are read once, when the coordinator is built.
#include "diagnostic.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

namespace checkerreport {

struct FilterRow {
    QString rule;
    QRegularExpression pattern; // on the message's first line
    QString condition;          // see ReportRules::holds
};

struct AdviceRow {
    QString left, right; // str, number, list, None or *
    QString op;          // the operator or *
    QString turkish;
};

struct TextRow {
    QRegularExpression checker; // the whole line, one group per marker
    QStringList names;          // the markers in the order of the groups
    QString turkish;            // empty: the line is left out
};

// The learner's file as the filter rows read it, worked out once per check:
// its code with every comment and the text of every literal blanked (the
// code inside an f-string's braces stays), the scope of each line, and the
// places where an attribute of an object is given a value.
class CheckedSource {
public:
    CheckedSource() = default;
    explicit CheckedSource(const QString &source);
    bool isEmpty() const { return code.isEmpty(); }

    // A statement "<object>.<attribute> = ..." (or "<object>.<attribute>:
    // type = ..."); offsets count in `text`.
    struct Given {
        QString object; // the object's expression without blanks: "k", "sinif[1]"
        int at;         // where the object's expression starts
        int done;       // where the statement ends: the attribute exists from here on
        int line;
    };
    // A statement that binds a name (or a target such as "sinif[1]") anew.
    struct Bound {
        int at;
        int line;
    };

    QStringList code;     // the lines, blanked as above, each its length
    QString text;         // the lines joined with line feeds
    QVector<int> lineStart; // offset of each line in `text`
    QVector<int> statement; // the line on which the statement holding each line begins
    QVector<int> scope;     // the header line of the innermost def or class around each line; -1: the module
    QVector<int> classAround; // the header line of the innermost class around each line; -1: none
    QSet<QString> classes;    // the names of the classes the file defines
    QHash<QString, QVector<Given>> given; // by attribute name, in text order
    QHash<QString, QVector<Bound>> bound; // by target without blanks, in text order

    int lineOf(int offset) const;
    // A pattern with Unicode classes, made once per check.
    QRegularExpression pattern(const QString &pattern) const;
    // Where the statement that goes on at `from` ends: its line feed at the
    // bracket depth where it started (not after a backslash), or a ";".
    int statementEnd(int from) const;
    // Where the expression starts whose attribute the "." at `dot` reads:
    // the name, dotted chain, index or call just before it; -1 when there
    // is none (a text, a number).
    int objectStart(int dot) const;

    // The source with comments and literal text blanked, line feeds kept;
    // `insideLiteral`, when given, receives the offsets of the lines that
    // begin inside a literal (a text of three quotes, a continued one).
    static QString blanked(const QString &source, QVector<int> *insideLiteral = nullptr);

private:
    mutable QHash<QString, QRegularExpression> patterns;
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
    bool dropped(const Diagnostic &d, const CheckedSource &source) const;
    // The message with every line that a text row knows in Turkish.
    QString turkish(const QString &message) const;

    // The source lines with every comment and the inside of every string
    // literal blanked, each line keeping its length, so that only code is
    // searched and columns still count as in the source. The expressions in
    // an f-string's braces are code and stay; its literal parts, "{{" and
    // "}}", a "!r" and the text of a format specifier are blanked.
    static QStringList codeOnly(const QStringList &lines);

    // What the learner can do about `op` between the two types the checker
    // names: the text of the first advice row that fits, or empty.
    QString advice(const QString &op, const QString &leftType, const QString &rightType) const;
    // The advice table's name for a type: str, number, list, None, or the
    // type's own name.
    static QString operandType(const QString &type);

    // The checker's text of a catalogue entry as a pattern of a whole line.
    static TextRow textRow(const QString &checker, const QString &turkish);

    // What a type the checker names is, in the learner's words: "metin" for
    // str and text literals, "tam sayı", "liste", "sözlük", "None (boş
    // değer)", "\"Kedi\"" for a class of its own...; the parts of a union
    // joined with "ya da".
    static QString typeKind(const QString &type);
    // The text with every Literal[...] type written as its plain type.
    static QString withoutLiterals(const QString &text);

    QList<FilterRow> filters;
    QList<TextRow> texts;
    QList<AdviceRow> advices;

private:
    bool holds(const QString &condition, const QRegularExpressionMatch &m, const Diagnostic &d,
               const CheckedSource &source) const;
};

} // namespace checkerreport
