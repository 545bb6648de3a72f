#include "settingsdialog.h"

#include <QIcon>

SettingsDialog::SettingsDialog(QWidget *parent, QWidget *textPad_)
    : dialog::Dialog(parent, textPad_), textPad(textPad_)
{
    setWindowTitle(QStringLiteral("Editör Ayarları"));
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/settings_i.png")));
    setStyleSheet(QStringLiteral("background-color: #CAD7E0;"));
    setFixedSize(600, 363);
    initUI();
}

void SettingsDialog::initUI()
{
    // The settings pages come with the settings editor itself.
}
