#pragma once
// The type-check coordinator. The main window makes exactly one, after the
// error console, keeps it as `logAndInd` and hands it to every editor. It
//
// - keeps, per editor tab, the diagnostics of the tab's last check or failed
//   run (`errDict`),
// - opens the error console under the editor tabs (pane sizes 500/214 of the
//   vertical splitter) and closes it again (714/0),
// - runs the type checker on the saved file of a run (`parser`) and keeps the
//   state `cmdControl` that tells the run-error poll what to do next,
// - explains the final line of a failed run in Turkish from the template
//   table Config/error_texts.db (`showCmdMessage`),
// - moves the stored records along while the learner adds or removes lines
//   (`updateLines`), and writes the last report into the log folder on
//   request (`initialize_log`).
//
// Everything runs on the user-interface thread.
#include "Components/SyntaxChecker/checkerreport.h"
#include "configuration.h"
#include "diagnostic.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class QSplitter;
class QsciScintilla;
class error_outputs_to_db;
namespace codeeditor {
class CodeEditor;
}
namespace errorconsole {
class ErrorConsole;
class PushButton;
}

// The per-tab store: editor -> the list of its records. The list object is
// shared with the error console while it shows them, so changes made in place
// are seen there too. An entry goes by itself when its editor is destroyed
// (a destroyed editor's address may come back for a new one).
class DiagnosticStore {
public:
    using List = std::shared_ptr<DiagnosticList>;

    // Replaces the editor's entry (a copy of `list` for the second form).
    void insert(QsciScintilla *editor, List list);
    void insert(QsciScintilla *editor, const DiagnosticList &list);
    bool contains(QsciScintilla *editor) const { return m_map.contains(editor); }
    // The entry, or nullptr.
    List value(QsciScintilla *editor) const { return m_map.value(editor); }
    // The entry when it holds at least one record, else nullptr.
    List records(QsciScintilla *editor) const;
    bool remove(QsciScintilla *editor) { return m_map.remove(editor) > 0; }
    int size() const { return m_map.size(); }
    bool isEmpty() const { return m_map.isEmpty(); }

private:
    QHash<QsciScintilla *, List> m_map;
    QSet<QsciScintilla *> m_watched;
    QObject m_context; // owns the destroyed-connections
};

class writeLog : public QObject {
    Q_OBJECT
public:
    // `data_folder`: the program folder (without a final "/"); the log folder
    // of the settings is joined to it for the result file. Loads the runtime-
    // error templates. A settings failure reaches the caller; a missing or
    // unreadable template database leaves the template list empty (every
    // runtime error is then shown unexplained) and prints one line.
    writeLog(const QString &data_folder, errorconsole::ErrorConsole *errorConsole, QSplitter *splitterV);
    ~writeLog() override;

    // ------------------------------------------------------------ state
    Configuration c;
    // Editor -> its records. An entry whose list is empty counts as none.
    DiagnosticStore errDict;
    QSplitter *splitterV = nullptr;
    errorconsole::ErrorConsole *errorConsole = nullptr;
    errorconsole::PushButton *closeButton = nullptr;
    // The program folder joined with the log folder of the settings.
    QString data_folder;
    // The error-output database writer ("Config/errors.db").
    std::unique_ptr<error_outputs_to_db> dataBase;
    // The checker program under Bin for this system.
    QString pyright;
    // The program folder, without a final "/".
    QString parentdir;
    // One entry per row of table errorMessage, in table order: element 0 the
    // row's pattern (built from its English template), 1 its hash, 2 its
    // Turkish template, then any further columns.
    QList<QVariantList> runtimeErrorList;
    // What is done to every checker report before it is counted: false
    // alarms dropped, English lines made Turkish (Config/checker_filter.db,
    // Config/checker_texts.db), read at construction.
    checkerreport::ReportRules reportRules;
    // 0 before the first check, while a check runs and after a check that did
    // not complete; 1 when the last check found errors; 2 when it found none.
    int cmdControl = 0;

    // The checker process of the last check, once it has ended.
    struct CheckerRun {
        bool started = false;
        bool timedOut = false;
        int exitCode = -1;
        QProcess::ExitStatus exitStatus = QProcess::NormalExit;
        QByteArray standardOutput;
        QByteArray standardError;
    };
    CheckerRun result;

    // The last report (the checker's, after the key rewrite, or the one
    // record of a failed run), without its records: those are in
    // `parseDiagnostics`, the very list the tab's entry holds. `report()`
    // gives both joined. Null before the first check or explained run.
    nlohmann::ordered_json parseData;
    std::shared_ptr<DiagnosticList> parseDiagnostics;
    nlohmann::ordered_json report() const;

    // Receives the whole report of a check that found errors when usage
    // recording is on; the main window sets it to its `errorgridlog`, which
    // writes the action-log record. A failure it throws is a failure of the
    // check. Unset: nothing is handed over.
    std::function<void(const nlohmann::ordered_json &report)> errorgridlog;

    // How long the checker may run before it is killed (milliseconds).
    int checkerTimeoutMs = 60000;

    // ------------------------------------------------- store and console
    // Shows the editor's records in the console (with the error sound when
    // `sound`), when it has any. The splitter is not touched.
    void addErrorConsole(QsciScintilla *textPad, bool sound = true);
    // The current tab changed (nullptr after the last tab closed): shows its
    // records with the sound and opens the console, or empties and closes it.
    void newErrorConsole(QsciScintilla *textPad);
    // A tab was closed: forgets its records; the console stays as it is.
    void removeError(QsciScintilla *textPad);
    // Removes the editor's error marks and the console's row selection; the
    // records and rows stay. Not a slot: connect with a lambda.
    void clearIndıcator(QsciScintilla *textPad);
    // The console's close button (or a check without errors): the editor's
    // marks and records go when it has any, and the console is emptied and
    // closed.
    void closePressed(QsciScintilla *textPad);

    // ---------------------------------------------------------- type check
    // Checks the saved file of `textPad` with Bin/<pyright>, waiting for it
    // (at most checkerTimeoutMs). Errors are stored, logged, shown with the
    // sound and written to the error database (cmdControl 1); no errors
    // close the console (cmdControl 2). When the checker cannot run or its
    // report cannot be read, the learner is told where to get the checker
    // and cmdControl stays 0.
    void parser(codeeditor::CodeEditor *textPad);
    // The argument list of the checker for `file` (the program first).
    QStringList checkerArguments(const QString &file) const;
    // The message shown when the check could not be done.
    QString checkerFailureMessage() const;
    // The address of the checker's download page.
    static QString checkerDownloadPage();

    // ------------------------------------------------ runtime-error templates
    void initalizeRuntimeErrorList();
    void transformRuntimeErrorList();
    // The pattern of one English template (no anchors).
    static QString templatePattern(const QString &english);
    // The template database file.
    QString templateDatabasePath() const;

    // ------------------------------------------------ runtime-error explanation
    // Turns the error output of a failed run of `textPad` into its one stored
    // record and shows it. Returns the shown text (the failing source line, a
    // line feed and the Turkish explanation) when a template fits, `message`
    // itself when none fits, and nothing for the two texts of a closed turtle
    // window (then the console is left as it was).
    std::optional<QString> showCmdMessage(const QString &message, codeeditor::CodeEditor *textPad);

    // The frame of a run's error output that raised in the learner's file:
    // the last frame naming `file` in the last traceback of `message` (the
    // one its final line belongs to). Line N of the file and the source line
    // that the traceback shows under the frame; nothing when no frame of that
    // traceback names the file.
    struct RaisingFrame {
        int line = 0;
        QString source;
    };
    static std::optional<RaisingFrame> raisingFrame(const QString &message, const QString &file);

    // ---------------------------------------------------------- line edits
    // Called by the editor's key handler after Enter, Return, Delete or
    // Backspace with the cursor (line, index) before and after the key.
    void updateLines(QsciScintilla *textPad, QPair<int, int> prev_position, QPair<int, int> position);

    // ---------------------------------------------------------- result file
    // Writes report() to data_folder/Error_<machine id>-<time>.json (indent 4,
    // non-ASCII escaped). A file that cannot be written throws
    // std::runtime_error. `textPad` is not used.
    void initialize_log(QsciScintilla *textPad = nullptr);
    // The file name initialize_log uses at `now`.
    static QString resultFileName(quint64 machineId, const QDateTime &now);
    static quint64 generate_system_id();

private:
    void openConsole();
    void closeConsole();
    // Builds the explanation; throws on any step that does not fit.
    struct Explained {
        QString source;
        QString explanation;
        int line = 0;
        QString rule;
    };
    Explained explain(const QString &message, const QString &file) const;
    static Diagnostic recordTemplate();
};
