#include "messagebox.h"

#include "configuration.h"
#include "ui/screenfit.h"

#include <QAbstractButton>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>

namespace {

const char *const boxTitle = "Kivra Mesaj Kutusu";
const char *const boxIcon = ":/icon/images/headerLogo1.png";
// Used when the settings hold no usable size: what the default file has.
const int fallbackSize = 10;

// A box is how failures reach the learner, so it must come up whatever state
// the settings file is in: an unreadable file, a missing key or a malformed
// size each fall back on their own, and the rest of the look still applies.
QFont boxFont(const QFont &base)
{
    QFont font = base;
    try {
        const QString family = Configuration().getEditorFont();
        if (!family.isEmpty())
            font.setFamily(family);
    } catch (const SettingsError &) {
    }
    int size = historyMenuFontSizeOr(fallbackSize) + 6;
    if (size <= 0)
        size = fallbackSize + 6;
    font.setPointSize(size);
    return font;
}

// The sheet is read at every call, so an edited file applies to the next box.
// A missing or unreadable sheet leaves the box unstyled.
QString boxStyleSheet()
{
    QFile file(Configuration::getHomeDir() + QStringLiteral("qssfiles/qmessagebox.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Past this many characters a message is no longer read but scrolled past:
// the rest is left out and "…" marks the cut.
const int readableLength = 2000;
const QString cutMark = QStringLiteral("\u2026");

// Where a cut at `at` would split a character made of two UTF-16 units, the
// cut moves before it.
int cutPosition(const QString &text, int at)
{
    if (at > 0 && at < text.size() && text.at(at).isLowSurrogate() && text.at(at - 1).isHighSurrogate())
        --at;
    return at;
}

// Where a cut text holds a run of more characters without a blank than a
// line takes (a file's bytes, a token), the run gets a place to break after
// every so many characters; else the box shows its first line and hides the
// rest past the right edge.
const int longestRun = 40;
const QChar breakHere(0x200B); // zero-width space

QList<int> breakPositions(const QString &text)
{
    QList<int> at;
    int run = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).isSpace()) {
            run = 0;
            continue;
        }
        if (run >= longestRun && !text.at(i).isLowSurrogate()) {
            at << i;
            run = 0;
        }
        if (!text.at(i).isLowSurrogate())
            ++run;
    }
    return at;
}

// A message cut to the first `limit` characters of its text, in the format
// it was given in. Markup is cut by its shown text, so tags stay whole and
// the markup keeps its look; the markup written anew carries no font of its
// own, so the box's font applies. With `mark`, a cut text ends in "…" and
// its long runs get places to break.
struct Shown {
    QString text;
    Qt::TextFormat format;
    bool cut = false;
};
Shown cutTo(const QString &message, Qt::TextFormat format, int limit, bool mark)
{
    if (message.size() <= limit)
        return {message, format};
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(message));
    if (!rich) {
        QString text = message.left(cutPosition(message, limit));
        if (mark) {
            text += cutMark;
            const QList<int> breaks = breakPositions(text);
            for (int i = breaks.size() - 1; i >= 0; --i)
                text.insert(breaks.at(i), breakHere);
        }
        return {text, Qt::PlainText, true};
    }
    QTextDocument doc;
    doc.setHtml(message);
    QString plain = doc.toPlainText();
    if (plain.size() <= limit)
        return {message, format};
    QTextCursor cursor(&doc);
    cursor.setPosition(cutPosition(plain, limit));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    if (mark) {
        cursor.insertText(cutMark);
        plain = doc.toPlainText();
        const QList<int> breaks = breakPositions(plain);
        for (int i = breaks.size() - 1; i >= 0; --i) {
            cursor.setPosition(breaks.at(i));
            cursor.insertText(QString(breakHere));
        }
    }
    return {QTextDocumentFragment(&doc).toHtml(), Qt::RichText, true};
}

// A box that fits the available area of the screen. The toolkit bounds a
// box's width but makes it as tall as its text needs (a long refusal text
// once made one 32,767 pixels tall, its button far below the screen), and a
// word longer than a line, broken anywhere, may get one line of height: so
// the box grows to its text, and while it is taller than the area its text
// is cut further; a box that still does not fit is held to the area, button
// row included.
class FittedBox : public QMessageBox {
public:
    void setMessage(const QString &message, Qt::TextFormat format)
    {
        m_message = message;
        m_format = format;
        m_limit = readableLength;
        // Every later cut starts from a text no longer than it needs, so a
        // huge message is read through once.
        const Shown source = cutTo(message, format, readableLength + 2, false);
        if (source.cut) {
            m_message = source.text;
            m_format = source.format;
        }
        showUpTo(m_limit);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event); // sizes the box for its text
        const QRect area = screenfit::availableArea();
        if (area.isEmpty())
            return;
        const QSize before = size();
        for (int round = 0; round < 30; ++round) {
            growToText();
            if (height() <= area.height() || m_limit <= 1)
                break;
            // Shown text in proportion to the height there is, and a margin.
            const int next = int(qint64(std::min<int>(m_limit, m_message.size())) * area.height() / height() * 9 / 10);
            m_limit = std::max(1, std::min(next, m_limit - 1));
            showUpTo(m_limit);
        }
        if (width() > area.width() || height() > area.height())
            setFixedSize(size().boundedTo(area.size()));
        if (size() != before)
            move(screenfit::centredIn(area, size()));
    }

private:
    void showUpTo(int limit)
    {
        const Shown shown = cutTo(m_message, m_format, limit, true);
        setTextFormat(shown.format);
        setText(shown.text); // the toolkit sizes a shown box anew
    }
    void growToText()
    {
        auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (!label || !label->wordWrap())
            return;
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            setFixedHeight(height() + needed - label->height());
    }

    QString m_message;
    Qt::TextFormat m_format = Qt::AutoText;
    int m_limit = readableLength;
};

void setFrameless(QMessageBox &box)
{
    box.setWindowFlags(box.windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
}

} // namespace

void CustomizeMessageBox_Ok(const QString &message, QMessageBox::Icon icon, Qt::TextFormat format)
{
    FittedBox box;
    box.setIcon(icon);
    box.setMessage(message, format);
    box.setCursor(Qt::PointingHandCursor);
    box.setWindowTitle(QString::fromUtf8(boxTitle));
    box.setWindowIcon(QIcon(QString::fromLatin1(boxIcon)));
    setFrameless(box);
    box.setStandardButtons(QMessageBox::Ok);
    box.setFont(boxFont(box.font()));
    box.setStyleSheet(boxStyleSheet());
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
    box.exec();
}

void CustomizeMessageBox_Yes_No(const QString &message, std::function<void()> clickAccept,
                                std::function<void()> clickCancel, Qt::TextFormat format)
{
    FittedBox box;
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(QString::fromUtf8(boxTitle));
    box.setWindowIcon(QIcon(QString::fromLatin1(boxIcon)));
    box.setMessage(message, format);
    setFrameless(box);
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setFont(boxFont(box.font()));
    box.setStyleSheet(boxStyleSheet());
    box.setCursor(Qt::PointingHandCursor);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Evet"));
    if (clickAccept)
        QObject::connect(&box, &QMessageBox::accepted, &box, clickAccept);
    if (clickCancel)
        QObject::connect(&box, &QMessageBox::rejected, &box, clickCancel);
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Hayır"));
    box.exec();
}
