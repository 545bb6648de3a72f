#include "Components/TopMenu/Settings/pmdialog.h"

#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

PMDialog::PMDialog(QWidget *parent, QWidget *textPad_) : dialog::Dialog(parent, textPad_), textPad(textPad_)
{
    setWindowTitle(QStringLiteral("Paket Yöneticisi"));
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/package.png")));
    setMinimumSize(620, 393);
    setMaximumSize(620, 393);
    auto *layout = new QVBoxLayout(this);
    auto *note = new QLabel(QStringLiteral("Paket yöneticisi bu sürümde henüz hazır değil."), this);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
    layout->addWidget(note);
}
