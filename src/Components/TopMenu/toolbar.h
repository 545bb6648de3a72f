#pragma once
// The ribbon's actions in their least form: one tool bar per ribbon page
// with the main window's commands. The ribbon module replaces it.
#include <QAction>
#include <QList>
#include <QObject>

class QToolBar;
class TabMenu;
namespace kivra {
class MainWindow;
}

namespace toolbar {

// A ribbon action that writes "Eylem: " and its text when triggered (none
// for "Aç").
class QAction : public ::QAction {
    Q_OBJECT
public:
    QAction(kivra::MainWindow *main, const QString &text, QObject *parent);
    kivra::MainWindow *main;
};

class ToolBar : public QObject {
    Q_OBJECT
public:
    ToolBar(kivra::MainWindow *parent, TabMenu *menu);

    // Enables or disables the nine actions that need an open file.
    void changeToolbarButtonActive(bool activeState);

    kivra::MainWindow *mainWindow;
    TabMenu *menu;
    QToolBar *fileBar = nullptr;
    QToolBar *settingsBar = nullptr;
    QToolBar *cloudBar = nullptr;
    QToolBar *helpBar = nullptr;
    QAction *newAction = nullptr;
    QAction *openAction = nullptr;
    QAction *saveAction = nullptr;
    QAction *saveAsAction = nullptr;
    QAction *printAction = nullptr;
    QAction *closeAction = nullptr;
    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;
    QAction *zoomInAction = nullptr;
    QAction *zoomOutAction = nullptr;
    QAction *interpreterAction = nullptr;
    QAction *findAction = nullptr;
    QAction *helpAction = nullptr;
    // save, save as, print, undo, redo, zoom in, zoom out, interpreter, find
    QList<QAction *> fileActions;
};

} // namespace toolbar
