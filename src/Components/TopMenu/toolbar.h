#pragma once
// The ribbon's command holder: four icon toolbars, one per ribbon page, and
// the 21 actions that call the main window's commands. Every action is a
// logged action that hands "Eylem: " and its text to the main window's
// action log before its command runs ("Aç" excepted: the open command writes
// its own record once a file is open).
//
// A shortcut of a toolbar action is live only while its toolbar, and so its
// ribbon page, is showing: the toolkit fires a window shortcut only for an
// action held by a visible widget. The close action "Ctrl+W" is held by the
// holder itself, which stays visible with the main window, so it works on
// every page.
#include <QAction>
#include <QList>
#include <QWidget>
#include <functional>

class QIcon;
class QToolBar;
class TabMenu;
namespace kivra {
class MainWindow;
}

namespace toolbar {

// An action that writes "Eylem: " and its text to the action log each time
// it is triggered, before any command connected to it runs.
class QAction : public ::QAction {
    Q_OBJECT
public:
    QAction(const QIcon &a, const QString &b, QObject *parent);

    // The logging step of every trigger; `extra` is not used.
    void log_action(const QString &extra = QString());
};

class ToolBar : public QWidget {
    Q_OBJECT
public:
    // `parent` is the main window, `menu` the ribbon frame that receives the
    // four toolbars. All actions start enabled.
    ToolBar(kivra::MainWindow *parent, TabMenu *menu);

    // Enables (true) or disables (false) the nine actions that need an open
    // file: save, save as, print, undo, redo, zoom in, zoom out, interpreter,
    // find.
    void changeToolbarButtonActive(bool activeState);

    // Steps of the construction, each run once by it.
    void CreateToolBar();
    void CreateFileActions();
    void CreateSettingsActions();
    void CreateCloudActions();
    void CreateHelpActions();

    // The main window; it takes the place of QObject::parent() on the holder.
    kivra::MainWindow *parent;
    TabMenu *tabMenu;

    QToolBar *toolbarFile = nullptr;
    QToolBar *toolbarSettings = nullptr;
    QToolBar *toolbarCloud = nullptr;
    QToolBar *toolbarHelp = nullptr;

    // "Dosya"
    QAction *newAction = nullptr;
    QAction *openAction = nullptr;
    QAction *historyAction = nullptr;
    QAction *saveAction = nullptr;
    QAction *saveAsAction = nullptr;
    QAction *printAction = nullptr;
    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;
    QAction *zoomInAction = nullptr;
    QAction *zoomOutAction = nullptr;
    QAction *findAction = nullptr;
    QAction *interpreterAction = nullptr;
    QAction *closeAction = nullptr; // no button; held by the holder
    // "Ayarlar"
    QAction *settingsAction = nullptr;
    QAction *packageAction = nullptr;
    // "Bulut"
    QAction *sendCloud = nullptr;
    QAction *installCloud = nullptr;
    QAction *sendTeacher = nullptr;
    QAction *kivraBox = nullptr;
    // "Yardım"
    QAction *licenseAction = nullptr;
    QAction *helpAction = nullptr;

private:
    QToolBar *makeToolBar(const QString &objectName);
    QAction *makeAction(const QString &icon, const QString &text);
    void bind(QAction *action, const char *shortcut, std::function<void()> command);
};

} // namespace toolbar
