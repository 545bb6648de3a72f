#pragma once
// The base of the main window's editor. Until the code editor widget is in
// place this is a plain QScintilla editor with the members the main window
// and the tabs read; then it becomes that widget.
#include "configuration.h"

#include <Qsci/qsciscintilla.h>
#include <QString>
#include <memory>

namespace kivra {

class EditorBase : public QsciScintilla {
    Q_OBJECT
public:
    explicit EditorBase(QWidget *parent = nullptr);

    std::unique_ptr<Configuration> c;
    // The full path of the editor's file; null while the text was never saved.
    QString filename;
    QWidget *mainWindow;
    bool debugging = false;

protected:
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    // Marks the current tab as changed ("*").
    void onTextChanged();
};

} // namespace kivra
