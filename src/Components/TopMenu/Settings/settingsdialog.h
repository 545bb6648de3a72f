#pragma once
// The settings dialog: built with the main window and the current editor,
// placed by the base dialog, run with exec().
#include "dialog.h"

#include <QPointer>

class SettingsDialog : public dialog::Dialog {
    Q_OBJECT
public:
    explicit SettingsDialog(QWidget *parent = nullptr, QWidget *textPad = nullptr);

    QPointer<QWidget> textPad;

private:
    void initUI();
};
