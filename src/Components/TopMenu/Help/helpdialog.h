#pragma once
// The help dialog: frames the page view of the learner's guide that the
// caller has already told to load. It reads, builds and loads nothing
// itself; whatever view it is given is what it shows.
#include "dialog.h"

class QWebEngineView;

class HelpDialog : public dialog::Dialog {
    Q_OBJECT
public:
    // `parent`: the main window (the base dialog places the window from it);
    // `pView`: the page view, laid out in the dialog, which then owns it; may
    // be null (the dialog opens empty).
    explicit HelpDialog(QWidget *parent = nullptr, QWebEngineView *pView = nullptr);

    // Moves the dialog to the middle of the primary screen's full geometry,
    // counted from the desktop's origin, each half rounded down.
    void center();

    QWebEngineView *view = nullptr;
};
