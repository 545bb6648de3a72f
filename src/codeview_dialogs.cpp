// The result dialogs of the dead-code and style checks, in their least form
// until the code checks are built: a dialog that says the check is not
// available yet. The code-check module replaces this file.
#include "codeview.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QDialog *resultDialog(const QString &title, const QPoint &at)
{
    auto *d = new QDialog(nullptr);
    d->setWindowTitle(title);
    d->setGeometry(at.x(), at.y(), 400, 300);
    auto *layout = new QVBoxLayout(d);
    auto *text = new QLabel(QStringLiteral("Bu denetim henüz kullanılamıyor."), d);
    text->setAlignment(Qt::AlignCenter);
    auto *ok = new QPushButton(QStringLiteral("Tamam"), d);
    QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
    layout->addWidget(text);
    layout->addWidget(ok);
    d->show();
    return d;
}
} // namespace

QDialog *CodeView::createDeadCodeDialog(kivra::CodeEditor *)
{
    return resultDialog(QStringLiteral("Ölü Kod Listesi"), pos() + QPoint(300, 400));
}

QDialog *CodeView::createStyleCheckDialog(kivra::CodeEditor *)
{
    return resultDialog(QStringLiteral("Kod Stili Kontrolü Yap (pyton yazım denetleyicisi kullanarak)"),
                        pos() + QPoint(200, 0));
}
