#pragma once
// The type-check coordinator in the least form the main window needs until
// type checking is built: the per-editor store of diagnostics and the
// opening and closing of the error console under the editor tabs.
#include "diagnostic.h"

#include <QHash>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

class QSplitter;
class QsciScintilla;
namespace errorconsole {
class ErrorConsole;
class PushButton;
}

class writeLog : public QObject {
    Q_OBJECT
public:
    writeLog(const QString &data_folder, errorconsole::ErrorConsole *errorConsole, QSplitter *splitterV);

    // Shows the stored diagnostics of `textPad` and opens the console, or
    // empties and closes it.
    void newErrorConsole(QsciScintilla *textPad);
    void removeError(QsciScintilla *textPad);
    void closePressed(QsciScintilla *textPad);
    void clearIndıcator(QsciScintilla *textPad);
    void updateLines(QsciScintilla *textPad, QPair<int, int> prev_position, QPair<int, int> position);

    QString parentdir;
    errorconsole::ErrorConsole *errorConsole;
    QSplitter *splitterV;
    errorconsole::PushButton *closeButton;
    QHash<QsciScintilla *, DiagnosticList> errDict;
};
