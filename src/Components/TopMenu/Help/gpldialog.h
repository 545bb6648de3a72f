#pragma once
// The about dialog ("KiVra Hakkında"): frames a page view that the caller
// has already told to load, above the close button "KAPAT". The licence
// command shows the about and licence page in it; the code editor shows the
// page of a clicked help word in it.
#include "dialog.h"

class QPushButton;
class QWebEngineView;

class GPLDialog : public dialog::Dialog {
    Q_OBJECT
public:
    // `pView` is laid out in the dialog, which becomes its owner; may be
    // null (then only the button shows). The close button's font comes from
    // the settings (Font/editor_font, Size/editorsize): a settings error
    // reaches the caller.
    explicit GPLDialog(QWidget *parent = nullptr, QWebEngineView *pView = nullptr);

    // Closes the dialog; the button's press (not its release) calls it.
    void closeClicked();

    QWebEngineView *view = nullptr;
    // The same view, under the name the editor's first stand-in used.
    QWebEngineView *pView = nullptr;
    QPushButton *closeButton = nullptr;
};
