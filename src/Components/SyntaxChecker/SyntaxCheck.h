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
class QWidget;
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
    void newErrorConsole(QWidget *textPad);
    void removeError(QWidget *textPad);
    void closePressed(QWidget *textPad);
    void clearIndıcator(QWidget *textPad);
    void updateLines(QWidget *textPad, QPair<int, int> prev_position, QPair<int, int> position);

    QString parentdir;
    errorconsole::ErrorConsole *errorConsole;
    QSplitter *splitterV;
    errorconsole::PushButton *closeButton;
    QHash<QWidget *, DiagnosticList> errDict;
};
