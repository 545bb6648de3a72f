#pragma once
// The error console under the editor tabs: a pale yellow header line
// "  Hata Listesi" with a close button, and a table with one row per
// diagnostic of one editor (severity icon, message, file name, one-based
// line). Showing a list plays the error sound; a click on a row marks the
// diagnostic's lines in the editor with indicator 1 and puts the caret at the
// start of its first line.
//
// The type-check coordinator fills, empties and unmarks it and opens or
// closes it through the main window's splitter; the run command resets it
// and reads its row count and last list. The console never shows or hides
// itself and shows no message of its own.
#include "configuration.h"
#include "diagnostic.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <memory>

class QsciScintilla;
class QTableWidget;

namespace errorconsole {

// The header's close button: its icon follows the pointer (close.png while
// over it, close-hover.png otherwise), loaded anew from the program's
// images folder each time.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(QWidget *parent = nullptr);

    QString parentdir; // the program folder, without a final "/"

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

class ErrorConsole : public QWidget {
    Q_OBJECT
public:
    ErrorConsole();

    // The list last passed to add or addCmdMessage, shared with the caller:
    // a list the caller changes later is seen here as changed. Null at
    // construction and after the run command's reset; null and an empty
    // list both mean "no errors" (hasMessage()).
    std::shared_ptr<DiagnosticList> message;
    // The editor of that list; Indicator marks it.
    QPointer<QsciScintilla> textPad;
    Configuration c;
    PushButton *closeButton = nullptr;
    QTableWidget *tableWidget = nullptr;

    bool hasMessage() const { return message && message->is_array() && !message->empty(); }

    // Shows `list` (one row per record, in order) for `editor`; plays the
    // error sound unless `sound` is false. Marks already in the editor stay.
    void add(std::shared_ptr<DiagnosticList> list, QsciScintilla *editor, bool sound = true);
    // The same for a list the console keeps a copy of.
    void add(const DiagnosticList &list, QsciScintilla *editor, bool sound = true);
    // `add` with the sound always played.
    void addCmdMessage(std::shared_ptr<DiagnosticList> list, QsciScintilla *editor);
    void addCmdMessage(const DiagnosticList &list, QsciScintilla *editor);
    // Removes every row; the list, the editor and its marks stay.
    void clear();
    // Removes indicator 1 from the whole text of `editor`.
    void textPadClear(QsciScintilla *editor);
    // textPadClear, then clears the table's selection; the rows stay.
    void closeTab(QsciScintilla *editor);
    // A click on a row: removes earlier marks, puts the caret at the start of
    // the record's first line and marks its lines, from the first character
    // of the first to the last character of the last (line end excluded).
    // A line past the text is taken as the last line; a negative line, or an
    // end before the start, marks nothing.
    void Indicator(int row, int column);

    // The file column's text: the last component of `file` as a path, with
    // backslashes taken as separators.
    static QString fileColumnText(const QString &file);
    // The sound file and the row icon of a severity, under the program folder.
    static QString soundPath();
    static QString severityIconPath(const QString &severity);

    static constexpr int indicatorNumber = 1;

private:
    void createTable();
    void fill(bool sound);
};

} // namespace errorconsole
