#pragma once
// The editor tab container of the main window: one tab per open editor,
// titled with the file's name (or "Program*" for a text never saved), with
// the save question before an unsaved tab is closed.
#include "configuration.h"

#include <QFont>
#include <QPointer>
#include <QTabWidget>
#include <memory>

class CodeView;
namespace kivra {
class MainWindow;
class CodeEditor;
}

namespace tabwidget {

class TabWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit TabWidget(kivra::MainWindow *parent);

    // Adds a tab for `editor`; nothing without one. `codeView` is not used.
    void newTab(kivra::CodeEditor *editor = nullptr, CodeView *codeView = nullptr);
    // Closes the tab at `index`, asking first when its title holds "*".
    void closeTab(int index);
    void saveYesClick();
    void saveNoClick();
    void changeTab(int index);
    void refreshCodeView(const QString &text);
    kivra::CodeEditor *getCurrentTextPad() const;
    kivra::CodeEditor *editorAt(int index) const;

    kivra::MainWindow *mainWindow;
    std::unique_ptr<Configuration> c;
    QFont font;
    // The current editor; none while no tab is open.
    QPointer<kivra::CodeEditor> textPad;
    CodeView *codeView = nullptr;
    // The tab whose save question is open.
    int index = -1;

signals:
    // Emitted first by every close, before the tab is selected.
    void closingTab();
    // Emitted once a tab is really gone, with the editor it held.
    void tabRemoved(kivra::CodeEditor *editor);

private:
    void removeAt(int index);
};

} // namespace tabwidget
