#pragma once
// The error-output database "Config/errors.db": every checker diagnostic list
// that counts errors, every run-error output and every explained runtime
// error is appended to its table `error`. Each write opens the file (created
// when missing, never its folder), makes the table if needed, inserts with
// bound values only, commits every row on its own and closes again; the
// writer keeps no connection between calls.
//
// Failures reach the caller as ErrorDbError; rows committed before the
// failure stay, the row in progress and the rows after it are not written.
// The writer prints and shows nothing.
#include "diagnostic.h"

#include <QString>
#include <QtGlobal>
#include <stdexcept>

class QsciScintilla;

class ErrorDbError : public std::runtime_error {
public:
    explicit ErrorDbError(const QString &message);
    QString text() const { return QString::fromUtf8(what()); }
};

class error_outputs_to_db {
public:
    // Fixes the program folder; touches no file.
    error_outputs_to_db();

    // The program folder, without a final "/".
    QString parentdir;

    // The database file: parentdir + "/Config/errors.db".
    QString databasePath() const;

    // One run-error row with the whole error output; an empty or null text
    // writes nothing and opens nothing.
    void writeNewLog(const QString &file, const QString &errorMessage);
    // One explained-error row; the arguments are stored unchanged.
    void writeCmdError(const QString &file, const QString &message, int startLine,
                       const QString &rule, const QString &IndicatedText);
    // One checker row per record, in list order, with one-based lines and the
    // editor lines the record's range covers. The text is the editor's whole
    // text, read by the first overload.
    void writePyrightError(const DiagnosticList &errorMessage, QsciScintilla *textPad);
    void writePyrightError(const DiagnosticList &errorMessage, const QString &text);

    // The machine id: the low 40 bits of the hardware address.
    static quint64 generate_system_id();

    // The exact table statement.
    static const char *const createTable;
};
