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
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cstdio>


namespace {

constexpr int lineLetters = 37;
// The margins around the label of a wrapped option button.
constexpr int labelSide = 6;
constexpr int labelTop = 2;

// The width a one-line option button needs to show its text whole: the
// text with the style's frame and padding around it, without the least
// width some styles give every button.
int wholeLabelWidth(QPushButton *button)
{
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.features = QStyleOptionButton::None;
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    const QSize chrome =
        button->style()->sizeFromContents(QStyle::CT_PushButton, &opt, QSize(0, text.height()), button);
    return qMin(button->sizeHint().width(), text.width() + chrome.width());
}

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

    // Rows are counted in letters, and also measured: a button joins a row
    // only while every label on it still shows whole, and a label too wide
    // for a whole row wraps like a long one. Counting letters alone put two
    // labels of 25 letters side by side, each showing only its middle.
    const int rowWidth = optionRowWidth();
    int gap = style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
    if (gap < 0)
        gap = 6;
    int rowGap = style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Vertical);
    if (rowGap < 0)
        rowGap = 6;
    VBoxUserButtons->setSpacing(rowGap);

    auto newRow = [this, gap] {
        auto *row = new QHBoxLayout();
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(gap);
        VBoxUserButtons->addLayout(row);
        return row;
    };
    auto *activeLine = newRow();
    sagmenuHBox1 = activeLine;

    // The first row's count starts at 1, so it can end after one button;
    // later rows start at 0 and always take two, when they fit.
    int activeLineButtonCount = 1;
    int lineLetterCapacity = lineLetters;
    int totalLineCount = 1;
    int doubleLineCount = 0;
    int i = 0;
    int rowButtons = 0;  // buttons on the active row
    int rowUsed = 0;     // their widths and the gaps between them
    int rowHeight = 0;   // the tallest of them
    int buttonsHeight = 0; // the rows before the active one, with their gaps

    for (const QString &t : buttonTextList) {
        const int length = textrules::codePointCount(t);

        auto *button = new QPushButton(this);
        button->setObjectName(QStringLiteral("chatButton"));
        button->setCursor(Qt::PointingHandCursor);
        button->setFont(optionFont);
        button->setText(t);
        button->ensurePolished();
        int need = wholeLabelWidth(button);
        const bool twoLine = length > lineLetters || need > rowWidth;
        int height = 35;
        if (twoLine) {
            button->setText(QString());
            auto *label = new QLabel(t, button);
            label->setObjectName(QStringLiteral("chatButtonLabel"));
            label->setWordWrap(true);
            label->setFont(optionFont);
            // The label lies over the button's face and lets the clicks
            // through to it.
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            auto *inner = new QVBoxLayout(button);
            inner->setContentsMargins(labelSide, labelTop, labelSide, labelTop);
            inner->addWidget(label);
            label->ensurePolished();
            const QFontMetrics fm(label->font());
            auto wrapped = [&](int width) {
                return fm.boundingRect(QRect(0, 0, width - 2 * labelSide, 1 << 20), Qt::AlignLeft | Qt::TextWordWrap,
                                       t);
            };
            auto fits = [&](int width) {
                const QRect r = wrapped(width);
                return r.width() <= width - 2 * labelSide && r.height() <= 52 - 2 * labelTop;
            };
            if (fits(rowWidth)) {
                // the narrowest button that holds the label in two lines
                int lo = 2 * labelSide + 1;
                int hi = rowWidth;
                while (lo < hi) {
                    const int mid = (lo + hi) / 2;
                    if (fits(mid))
                        hi = mid;
                    else
                        lo = mid + 1;
                }
                need = hi;
                height = 52;
            } else {
                // more than two lines even alone on a row: as tall as it needs
                need = rowWidth;
                height = qMax(52, wrapped(rowWidth).height() + 2 * labelTop);
            }
            button->setMinimumWidth(need);
            ++doubleLineCount;
        }
        button->setFixedHeight(height);

        const bool wantsNewRow = length > lineLetterCapacity || activeLineButtonCount > 3 || t == fixedBtnTxt;
        const bool byLetters = wantsNewRow && t != noFixedBtnTxt && activeLineButtonCount > 1;
        const bool byWidth = rowButtons > 0 && rowUsed + gap + need > rowWidth;
        if (byLetters || byWidth) {
            lineLetterCapacity = lineLetters;
            activeLineButtonCount = 0;
            activeLine = newRow();
            sagmenuHBox = activeLine;
            ++totalLineCount;
            buttonsHeight += rowHeight + rowGap;
            rowButtons = 0;
            rowUsed = 0;
            rowHeight = 0;
        }

        if (errorButtons_)
            errorButtons[i] = button;
        else
            chatButtons[i] = button;

        lineLetterCapacity -= length;
        ++activeLineButtonCount;
        activeLine->addWidget(button);
        rowUsed += (rowButtons > 0 ? gap : 0) + need;
        ++rowButtons;
        rowHeight = qMax(rowHeight, height);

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
    buttonsHeight += rowHeight;

    // The rows' own height where the usual share would squeeze them: many
    // rows, or a label that wraps into more than two lines.
    const double usual = (totalLineCount - doubleLineCount + 1.5) * 34 + (doubleLineCount + 1) * 54;
    resizeObjects(qMax(usual, double(buttonsHeight + 70)));
    // The option area lies inside the input frame's border: at its full
    // width the last button of a row ran over the panel's right edge.
    frame_userButton->setGeometry(frame_lineEdit->contentsMargins().left(), frame_userButton->y(), rowWidth,
                                  frame_userButton->height());
    frame_lineEdit->hide();
    frame_lineEdit->show();
    textEdit_message->viewport()->setCursor(Qt::PointingHandCursor);
    textEdit_message->moveCursor(QTextCursor::End);
}

int UcChatBotView::optionRowWidth()
{
    // The panel is always as wide as its outer frame's fixed width; the
    // option area takes what the frames' borders and the layout's margins
    // leave of it, at most its own width. Measured from these, not from the
    // current geometry, which a panel not shown yet does not have.
    frame_sagMenuParent->ensurePolished();
    frame_lineEdit->ensurePolished();
    const QMargins outer = frame_sagMenuParent->contentsMargins();
    const QMargins grid = gridLayout_2 ? gridLayout_2->contentsMargins() : QMargins();
    const QMargins inner = frame_lineEdit->contentsMargins();
    const int width = frame_sagMenuParent->maximumWidth() - outer.left() - outer.right() - grid.left() -
                      grid.right() - inner.left() - inner.right();
    return qBound(1, width, 317);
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
