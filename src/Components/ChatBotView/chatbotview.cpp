#include "chatbotview.h"

#include "kivra.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

UcChatBotView::UcChatBotView(kivra::MainWindow *parent) : QWidget(parent), mainWindow(parent)
{
    setObjectName(QStringLiteral("chatBotView"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    form = new QWidget(this);
    form->setObjectName(QStringLiteral("chatBotForm"));
    auto *layout = new QVBoxLayout(form);
    auto *title = new QLabel(QStringLiteral("KiVra Asistan"), form);
    title->setObjectName(QStringLiteral("chatBotTitle"));
    auto *text = new QLabel(QStringLiteral("Sohbet asistanı yakında burada olacak."), form);
    text->setWordWrap(true);
    auto *close = new QPushButton(QStringLiteral("Kapat"), form);
    connect(close, &QPushButton::clicked, this, [this] { closeForm(); });
    layout->addWidget(title);
    layout->addWidget(text);
    layout->addStretch(1);
    layout->addWidget(close);
    outer->addWidget(form);
}

bool UcChatBotView::closeForm()
{
    if (!form->isHidden()) {
        form->hide();
        if (QLabel *robot = mainWindow ? mainWindow->label_robot : nullptr) {
            const QPixmap pic(QStringLiteral(":/icon/images/robot-rotate.png"));
            if (!pic.isNull())
                robot->setPixmap(pic.scaled(pic.width() / 3, pic.height() / 3));
            robot->setAlignment(Qt::AlignTop);
            robot->show();
        }
        return false;
    }
    form->show();
    return true;
}
