#include "settingsdialog.h"

#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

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
    // Until the settings editor exists the dialog says so, rather than
    // opening empty; the settings file can still be edited by hand.
    auto *layout = new QVBoxLayout(this);
    auto *note = new QLabel(QStringLiteral("Ayarlar bu sürümde henüz buradan değiştirilemiyor."), this);
    note->setObjectName(QStringLiteral("settingsPendingNote"));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
    layout->addWidget(note);
}
