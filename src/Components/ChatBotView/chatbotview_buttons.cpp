// The option buttons of the chat panel, wrapped into rows, and the help page
// opened from a link in a robot message.
#include "Components/ChatBotView/chatbotview.h"

#include "Components/LeftMenu/Menus/treehelpdialog.h"
#include "configuration.h"
#include "textrules.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cstdio>


namespace {

constexpr int lineLetters = 37;

void printLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The help menu's page dialog for a topic title; titles it has no page for
// open nothing.
void openHelpDialog(UcChatBotView *panel, const QString &title)
{
    if (TreeHelpDialog::getKey(title).isNull())
        return;
    TreeHelpDialog dialog(title);
    dialog.setWindowFlags(panel->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog.setMinimumSize(800, 500);
    dialog.setMaximumSize(16777215, 16777215);
    dialog.exec();
}

UcChatBotView::HelpLinkOpener &linkOpener()
{
    static UcChatBotView::HelpLinkOpener opener;
    return opener;
}

} // namespace

void UcChatBotView::setHelpLinkOpener(HelpLinkOpener opener)
{
    linkOpener() = std::move(opener);
}

void UcChatBotView::createUserButton(const QStringList &buttonTextList, bool errorButtons_)
{
    Configuration settings;
    const QFont optionFont(settings.getEditorFont(), settings.getEditorFontSize());

    clearVerticalBoxLayout();

    auto *activeLine = new QHBoxLayout();
    activeLine->setContentsMargins(0, 0, 0, 0);
    sagmenuHBox1 = activeLine;
    VBoxUserButtons->addLayout(activeLine);

    // The first row's count starts at 1, so it can end after one button;
    // later rows start at 0 and always take two.
    int activeLineButtonCount = 1;
    int lineLetterCapacity = lineLetters;
    int totalLineCount = 1;
    int doubleLineCount = 0;
    int i = 0;

    for (const QString &t : buttonTextList) {
        const int length = textrules::codePointCount(t);
        const bool wantsNewRow = length > lineLetterCapacity || activeLineButtonCount > 3 || t == fixedBtnTxt;
        if (wantsNewRow && t != noFixedBtnTxt && activeLineButtonCount > 1) {
            lineLetterCapacity = lineLetters;
            activeLineButtonCount = 0;
            activeLine = new QHBoxLayout();
            activeLine->setContentsMargins(0, 0, 0, 0);
            sagmenuHBox = activeLine;
            VBoxUserButtons->addLayout(activeLine);
            ++totalLineCount;
        }

        auto *button = new QPushButton(this);
        button->setObjectName(QStringLiteral("chatButton"));
        button->setCursor(Qt::PointingHandCursor);
        button->setFont(optionFont);
        if (length > lineLetters) {
            button->setFixedHeight(52);
            auto *label = new QLabel(t, button);
            label->setObjectName(QStringLiteral("chatButtonLabel"));
            label->setWordWrap(true);
            label->setFont(optionFont);
            // The label lies over the button's face and lets the clicks
            // through to it.
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            auto *inner = new QVBoxLayout(button);
            inner->setContentsMargins(6, 2, 6, 2);
            inner->addWidget(label);
            ++doubleLineCount;
        } else {
            button->setFixedHeight(35);
            button->setText(t);
        }

        if (errorButtons_)
            errorButtons[i] = button;
        else
            chatButtons[i] = button;

        lineLetterCapacity -= length;
        ++activeLineButtonCount;
        activeLine->addWidget(button);

        const QPointer<QPushButton> guard(button);
        connect(button, &QPushButton::clicked, this, [this, guard, t, errorButtons_](bool) {
            // A button already taken off the panel answers nothing.
            if (!guard || guard->property("kivraRetired").toBool())
                return;
            try {
                if (errorButtons_)
                    errorButtonClicked(t);
                else
                    chatButtonClicked(t);
            } catch (const std::exception &e) {
                printLine(QStringLiteral("chatButton: ") + QString::fromUtf8(e.what()));
            }
        });
        ++i;
    }

    resizeObjects((totalLineCount - doubleLineCount + 1.5) * 34 + (doubleLineCount + 1) * 54);
    // The option area lies inside the input frame's border: at its full
    // width the last button of a row ran over the panel's right edge.
    const QRect room = frame_lineEdit->contentsRect();
    if (room.width() > 0)
        frame_userButton->setGeometry(room.x(), frame_userButton->y(), qMin(frame_userButton->width(), room.width()),
                                      frame_userButton->height());
    frame_lineEdit->hide();
    frame_lineEdit->show();
    textEdit_message->viewport()->setCursor(Qt::PointingHandCursor);
    textEdit_message->moveCursor(QTextCursor::End);
}

void UcChatBotView::chatButtonClicked(const QString &buttonText)
{
    // Only an option of the robot's last answer can be played.
    if (!answerButton)
        return;
    std::optional<int> position;
    for (const auto &entry : *answerButton)
        if (entry.first == buttonText)
            position = entry.second;
    if (!position)
        return;

    const std::optional<QString> balloon = userBalloonMessage(buttonText);
    if (balloon)
        showUserMessage(*balloon);
    textEdit_message->append(QStringLiteral("\n"));
    textEdit_message->append(robotBalloonMessage(std::nullopt, *position).value_or(QString()));
    textEdit_message->append(QStringLiteral("\n"));
    textEdit_message->moveCursor(QTextCursor::End);
    log_mesaj_ekle(user_message, robot_message);
}

void UcChatBotView::clearVerticalBoxLayout()
{
    while (VBoxUserButtons->count() > 0) {
        QLayoutItem *item_ = VBoxUserButtons->takeAt(0);
        if (auto *row = qobject_cast<QHBoxLayout *>(item_->layout()))
            clearHorizontalBoxLayout(row);
        if (QWidget *w = item_->widget()) {
            w->setProperty("kivraRetired", true);
            w->hide();
            w->deleteLater();
        }
        if (QLayout *l = item_->layout())
            l->deleteLater();
        else
            delete item_;
    }
}

void UcChatBotView::clearHorizontalBoxLayout(QHBoxLayout *hbox)
{
    if (!hbox)
        return;
    while (hbox->count() > 0) {
        QLayoutItem *item_ = hbox->takeAt(0);
        if (QWidget *w = item_->widget()) {
            // Scheduled, not destroyed: the click that rebuilds the options
            // may still be running inside one of these buttons.
            w->setProperty("kivraRetired", true);
            w->hide();
            w->deleteLater();
        }
        delete item_;
    }
}

void UcChatBotView::HelpLinkClicked(const QUrl &event)
{
    const QString title = event.path(QUrl::FullyDecoded);
    if (title.isEmpty())
        return;
    if (linkOpener())
        linkOpener()(this, title);
    else
        openHelpDialog(this, title);
}
