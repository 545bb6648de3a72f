// The chat panel's two popups: the clear-chat question and the emoji picker.
#include "Components/ChatBotView/chatbotview.h"

#include "Components/MessageBox/messagebox.h"
#include "kivra.h"
#include "textrules.h"

#include <QDialog>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextBrowser>
#include <QTextCodec>

#include <cstdio>
#include <stdexcept>

namespace {

// Writes UTF-8 whatever the locale is, and flushes so that the line appears at once even when
// stdout is buffered.
void printLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The whole number a line of the emoji list holds, read the way the list's
// format allows: white space around it, a sign, an optional "0x", hexadecimal
// digits in either case, single underscores between digits.
bool parseHexLine(const QString &lineText, qint64 &value)
{
    QString s = textrules::strip(lineText);
    bool negative = false;
    // The sign goes before the prefix is looked for, so "-0x1F" reads as -31. White space after
    // the sign is not stripped and fails as a non-digit.
    if (s.startsWith(QLatin1Char('+')) || s.startsWith(QLatin1Char('-'))) {
        negative = s.startsWith(QLatin1Char('-'));
        s.remove(0, 1);
    }
    if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        s.remove(0, 2);
        // One underscore may follow the prefix: "0x_1F" is 31, but "0x__1F" leaves "_1F", which
        // the loop refuses.
        if (s.startsWith(QLatin1Char('_')))
            s.remove(0, 1);
    }
    if (s.isEmpty())
        return false;
    qint64 v = 0;
    // Carries the underscore rule: an underscore needs a digit just before it, and the text must
    // end on a digit. "1_F" is 31; "1__F" and "1F_" fail.
    bool lastWasDigit = false;
    for (const QChar ch : qAsConst(s)) {
        int digit;
        const ushort u = ch.unicode();
        if (u >= '0' && u <= '9')
            digit = u - '0';
        else if (u >= 'a' && u <= 'f')
            digit = u - 'a' + 10;
        else if (u >= 'A' && u <= 'F')
            digit = u - 'A' + 10;
        else if (u == '_' && lastWasDigit) {
            lastWasDigit = false;
            continue;
        } else
            return false;
        lastWasDigit = true;
        v = v * 16 + digit;
        // Later digits keep a capped value at the cap, which lies above 0x10FFFF, so
        // get_emoji_codes still rejects the line as no code point.
        if (v > 0x7FFFFFFF)
            v = 0x7FFFFFFF; // far beyond any code point; keeps the sum small
    }
    if (!lastWasDigit)
        return false;
    // The output is written on success alone; after a false return the caller's value is
    // unchanged.
    value = negative ? -v : v;
    return true;
}

} // namespace

// ---------------------------------------------------------------- clear chat

void UcChatBotView::btnTrushClicked()
{
    trushPopupDialog();
}

// Builds a new popup on each call and runs it modally. The choice arrives in trushButtonClicked
// while exec is still running, and the input line gets the focus back after the popup has closed.
void UcChatBotView::trushPopupDialog()
{
    // The dialog has no parent to delete it, so the previous one is released here, on the next
    // opening. deleteLater leaves the deletion to the event loop, after any handler of that dialog
    // still in progress.
    if (trushWindow)
        trushWindow->deleteLater();
    trushWindow = new QDialog();
    // A Qt::Popup window also closes on a click outside it, which ends exec with neither button
    // chosen.
    trushWindow->setWindowFlags(Qt::FramelessWindowHint | Qt::Popup);
    trushWindow->setMinimumSize(300, 100);
    trushWindow->setMaximumSize(270, 240);

    trushNewLayout = new QHBoxLayout();
    scrollArea = new QScrollArea();
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    // Passing the widget installs the layout on it, so the buttons added below become its children
    // and are deleted with the dialog.
    gridLayoutTrush = new QGridLayout(scrollAreaWidgetContents);
    scrollArea->setWidget(scrollAreaWidgetContents);
    trushNewLayout->addWidget(scrollArea);

    font = QFont();
    font.setPointSize(13);

    const QStringList texts{QStringLiteral("Sohbeti Sil"), QStringLiteral("Vazgeç")};
    for (int column = 0; column < texts.size(); ++column) {
        const QString t = texts.at(column);
        trushButton = new QPushButton(t);
        trushButton->setObjectName(QStringLiteral("chatButton"));
        trushButton->setMinimumWidth(80);
        trushButton->setMinimumHeight(40);
        trushButton->setFont(font);
        trushButton->setCursor(Qt::PointingHandCursor);
        gridLayoutTrush->addWidget(trushButton, 0, column);
        // The label is captured by value because t is gone when the click comes, and the member
        // trushButton names just the last button made. Exceptions stop here, as Qt does not
        // support throwing out of a slot.
        connect(trushButton, &QPushButton::clicked, this, [this, t](bool) {
            try {
                trushButtonClicked(t);
            } catch (const std::exception &e) {
                printLine(QStringLiteral("trushButtonClicked: ") + QString::fromUtf8(e.what()));
            }
        });
    }
    trushWindow->setLayout(trushNewLayout);

    // The popup is placed against the parent if there is one, else against the top-level window.
    // With w at x 100 and 800 wide and a panel 300 wide, the left edge is 100 + 800 - 300 + 10 =
    // 610.
    QWidget *w = parent ? static_cast<QWidget *>(parent.data()) : window();
    trushWindow->move(w->x() + w->width() - width() + 10,
                      w->y() + w->height() - 2 * trushWindow->height() + 5 * pushButton_smile->height());
    const QPointer<QDialog> popup = trushWindow;
    popup->exec();
    lineEdit_sendMessage->setFocus();
}

// The button is told by its label, so this text must stay equal to the one in trushPopupDialog.
// "Vazgeç" matches nothing and just closes the window; closing is what lets exec return.
void UcChatBotView::trushButtonClicked(const QString &buttonText)
{
    if (buttonText == QStringLiteral("Sohbeti Sil")) {
        textEdit_message->clear();
        resizeObjects(70);
        frame_userButton->hide();
    }
    if (trushWindow)
        trushWindow->close();
}

// ---------------------------------------------------------------- emoji

void UcChatBotView::btnSmileClicked()
{
    emojiPopupDialog();
}

// Turns the list file into emoji texts in file order, each kept once. A file that cannot be
// opened, ill-formed UTF-8 or a bad line throws, so the caller gets a whole list or none.
QStringList UcChatBotView::get_emoji_codes()
{
    const QString path = initDataPaht() + QStringLiteral("emoji.txt");
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("emoji listesi açılamadı: " + path + ": " + f.errorString()).toStdString());
    const QByteArray bytes = f.readAll();
    // The state counts ill-formed sequences, which the decoder would otherwise just replace, so
    // that the check below can refuse the file.
    QTextCodec::ConverterState state;
    QString content = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0)
        throw std::runtime_error(("emoji listesi UTF-8 değil: " + path).toStdString());
    // Lines end in a line feed, a carriage return or both.
    content.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The pair has to be replaced before this. In the other order "\r\n" would become two line
    // feeds, and the blank line between them would fail in parseHexLine.
    content.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    QStringList emojis;
    int pos = 0;
    // The next line with its line break; the empty text at the end.
    auto nextLine = [&content, &pos]() {
        if (pos >= content.size())
            return QString();
        const int end = content.indexOf(QLatin1Char('\n'), pos);
        const int stop = end < 0 ? content.size() : end + 1;
        const QString l = content.mid(pos, stop - pos);
        pos = stop;
        return l;
    };
    QString current = nextLine();
    // Only the first line loses its break here, so a blank first line is the empty text and gives
    // an empty list.
    if (current.endsWith(QLatin1Char('\n')))
        current.chop(1);
    int number = 1;
    // Later lines keep their break: a blank one is "\n", enters the loop and is reported as a bad
    // number, while the empty text means the end. parseHexLine strips the break.
    while (!current.isEmpty()) {
        qint64 code = 0;
        if (!parseHexLine(current, code))
            throw std::runtime_error(("emoji listesinin " + QString::number(number) +
                                      ". satırı onaltılık bir sayı değil: " + textrules::strip(current))
                                         .toStdString());
        // Checked before the cast, because a negative number would turn into a large unsigned one.
        if (code < 0 || code > 0x10FFFF)
            throw std::runtime_error(("emoji listesinin " + QString::number(number) +
                                      ". satırı bir Unicode kod noktası değil: " + textrules::strip(current))
                                         .toStdString());
        const char32_t cp = char32_t(code);
        const QString emoji = QString::fromUcs4(&cp, 1);
        // Compares the character, not the spelling, so "1F600" and "0x1f600" give one entry.
        if (!emojis.contains(emoji))
            emojis << emoji;
        current = nextLine();
        ++number;
    }
    return emojis;
}

// Reads the list again at each opening, and does so before any window is touched, so that a
// failure leaves an earlier popup and the layout members unchanged.
void UcChatBotView::emojiPopupDialog()
{
    QStringList emojis;
    try {
        emojis = get_emoji_codes();
    } catch (const std::exception &e) {
        // No popup: the learner hears why, and the panel stays as it was.
        printLine(QStringLiteral("Emoji Error: ") + QString::fromUtf8(e.what()));
        CustomizeMessageBox_Ok(QStringLiteral("Emoji listesi okunamadı, emojiler şu an gösterilemiyor."),
                               QMessageBox::Warning);
        return;
    }

    if (smileWindow)
        smileWindow->deleteLater();
    smileWindow = new QDialog();
    smileWindow->setWindowFlags(Qt::FramelessWindowHint | Qt::Popup);
    smileWindow->setMinimumSize(270, 380);
    smileWindow->setMaximumSize(270, 380);
    smileWindow->setWindowTitle(QStringLiteral("Emojiler"));
    smileWindow->setWindowIcon(QIcon(QStringLiteral(":/icon/images/smile.png")));

    smileNewLayout = new QHBoxLayout();
    scrollArea = new QScrollArea();
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    gridLayoutEmoji = new QGridLayout(scrollAreaWidgetContents);
    scrollArea->setWidget(scrollAreaWidgetContents);
    smileNewLayout->addWidget(scrollArea);

    font = QFont();
    font.setPointSize(13);

    // item is a member, so it still holds the count of the last opening and must restart at 0.
    item = 0;
    // The grid has 24 * 5 = 120 cells, filled row by row: item 7 lands in row 1, column 2. Entries
    // past the 120th get no button. The break leaves just the inner loop, but each remaining row
    // then stops at its first column.
    for (int row = 0; row < 24; ++row) {
        for (int column = 0; column < 5; ++column) {
            if (item >= emojis.size())
                break;
            const QString emoji = emojis.at(item);
            emojiButton = new QPushButton(emoji);
            emojiButton->setMinimumWidth(30);
            emojiButton->setMinimumHeight(30);
            gridLayoutEmoji->addWidget(emojiButton, row, column);
            emojiButton->setFont(font);
            // The emoji is captured by value for the later click. The handler does not close the
            // picker, so several can be chosen in one opening.
            connect(emojiButton, &QPushButton::clicked, this, [this, emoji](bool) { clickeEmojiPushButton(emoji); });
            ++item;
        }
    }
    smileWindow->setLayout(smileNewLayout);

    QWidget *w = parent ? static_cast<QWidget *>(parent.data()) : window();
    smileWindow->move(w->x() + w->width() - width() + 10,
                      w->y() + w->height() - 2 * smileWindow->height() + 5 * pushButton_smile->height());
    const QPointer<QDialog> popup = smileWindow;
    popup->exec();
    lineEdit_sendMessage->setFocus();
}

// Adds to the end of the line wherever the cursor stands, with one space between: "selam" becomes
// "selam", a space and the emoji. setText leaves the cursor at the end.
void UcChatBotView::clickeEmojiPushButton(const QString &emoji)
{
    const QString old = lineEdit_sendMessage->text();
    if (old.isEmpty())
        lineEdit_sendMessage->setText(emoji);
    else
        lineEdit_sendMessage->setText(old + QStringLiteral(" ") + emoji);
}
