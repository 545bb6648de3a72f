#pragma once
// The package manager "Paket Yöneticisi" in the least form the main window's
// command needs until the package manager is built: the dialog itself,
// placed by the base dialog and run with exec().
#include "dialog.h"

#include <QPointer>

class PMDialog : public dialog::Dialog {
    Q_OBJECT
public:
    explicit PMDialog(QWidget *parent = nullptr, QWidget *textPad = nullptr);

    QPointer<QWidget> textPad;
};
