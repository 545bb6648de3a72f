#pragma once
// The about dialog: frames a web view that the caller has already told to
// load a page, above a close button. The help words of the code editor open
// their pages in it.
//
// A small stand-in until the help dialogs land: it has what the editor needs
// (title, icon, object name, minimum size, the "KAPAT" button, the placement
// of the base dialog) and nothing else.
#include "dialog.h"

class QPushButton;
class QWebEngineView;

class GPLDialog : public dialog::Dialog {
    Q_OBJECT
public:
    // `pView` is laid out in the dialog, which becomes its owner.
    GPLDialog(QWidget *parent, QWebEngineView *pView);

    void initUI();

    QWebEngineView *pView = nullptr;
    QPushButton *closeButton = nullptr;
};
