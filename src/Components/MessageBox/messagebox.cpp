#include "messagebox.h"

#include "configuration.h"
#include "ui/screenfit.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QKeyEvent>
#include <QList>
#include <QMenu>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>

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

// Where a shown text holds a run of more characters without a blank than a
// line takes (a file's bytes, a token, a long name), the run gets a place to
// break after every so many characters; else the box shows its first line
// and hides the rest past the right edge. The places are for showing only:
// what is copied from the box leaves them out.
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

bool isRich(const QString &text, Qt::TextFormat format)
{
    return format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
}

// The characters the label shows, one for one with the positions of its
// selection (a line break of markup is one character).
QString plainOf(const QString &text, Qt::TextFormat format)
{
    if (!isRich(text, format))
        return text;
    QTextDocument doc;
    doc.setHtml(text);
    return doc.toPlainText();
}

// A message cut to the first `limit` characters of its text, in the format
// it was given in. Markup is cut by its shown text, so tags stay whole and
// the markup keeps its look; the markup written anew carries no font of its
// own, so the box's font applies. With `mark`, a cut text ends in "…".
struct Shown {
    QString text;
    Qt::TextFormat format;
    bool cut = false;
};
Shown cutTo(const QString &message, Qt::TextFormat format, int limit, bool mark)
{
    if (message.size() <= limit)
        return {message, format};
    if (!isRich(message, format)) {
        QString text = message.left(cutPosition(message, limit));
        if (mark)
            text += cutMark;
        return {text, Qt::PlainText, true};
    }
    QTextDocument doc;
    doc.setHtml(message);
    const QString plain = doc.toPlainText();
    if (plain.size() <= limit)
        return {message, format};
    QTextCursor cursor(&doc);
    cursor.setPosition(cutPosition(plain, limit));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    if (mark)
        cursor.insertText(cutMark);
    return {QTextDocumentFragment(&doc).toHtml(), Qt::RichText, true};
}

// Gives the long runs of `shown` their places to break; returns where they
// went, as positions of the shown characters (see plainOf).
QList<int> addBreaks(Shown &shown)
{
    QList<int> breaks;
    if (!isRich(shown.text, shown.format)) {
        breaks = breakPositions(shown.text);
        for (int i = breaks.size() - 1; i >= 0; --i)
            shown.text.insert(breaks.at(i), breakHere);
    } else {
        QTextDocument doc;
        doc.setHtml(shown.text);
        breaks = breakPositions(doc.toPlainText());
        if (breaks.isEmpty())
            return breaks;
        QTextCursor cursor(&doc);
        for (int i = breaks.size() - 1; i >= 0; --i) {
            cursor.setPosition(breaks.at(i));
            cursor.insertText(QString(breakHere));
        }
        shown.text = QTextDocumentFragment(&doc).toHtml();
        shown.format = Qt::RichText;
    }
    for (int i = 0; i < breaks.size(); ++i)
        breaks[i] += i; // each place moves the ones after it by one
    return breaks;
}

// Where `shown` holds the characters that `clean` lacks: `shown` is `clean`
// with characters put in.
QList<int> insertedPositions(const QString &clean, const QString &shown)
{
    QList<int> at;
    int j = 0;
    for (int i = 0; i < shown.size(); ++i) {
        if (j < clean.size() && shown.at(i) == clean.at(j))
            ++j;
        else
            at << i;
    }
    return at;
}

// A name kept to `limit` characters: its beginning and its end (where a
// file name has its extension), "…" between them.
QString shortenedName(const QString &name, int limit)
{
    if (name.size() <= limit)
        return name;
    const int tail = limit / 3;
    const int head = cutPosition(name, limit - tail);
    int from = name.size() - tail;
    if (from < name.size() && name.at(from).isLowSurrogate())
        ++from;
    return name.left(head) + cutMark + name.mid(from);
}

// A box that fits the available area of the screen. The toolkit bounds a
// box's width but makes it as tall as its text needs (a long refusal text
// once made one 32,767 pixels tall, its button far below the screen), and a
// word longer than a line, broken anywhere, may get one line of height: so
// the box grows to its text, and while it is taller than the area its text
// is cut further (a question about a name cuts the name); a box that still
// does not fit is held to the area, button row included.
class FittedBox : public QMessageBox {
public:
    FittedBox()
    {
        if (QLabel *label = textLabel())
            label->installEventFilter(this);
    }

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

    void setQuestionAbout(const QString &question, const QString &name, Qt::TextFormat format)
    {
        m_message = question;
        m_format = isRich(question, format) ? Qt::RichText : Qt::PlainText;
        m_named = true;
        const int questionLength = plainOf(question, m_format).size();
        m_limit = std::max(longestRun, readableLength - questionLength);
        m_name = shortenedName(name, m_limit + 2);
        showUpTo(m_limit);
    }

    // Escape and the close of the box's window only close it: rejected()
    // still comes, and steppedBack() tells it from "Hayır".
    void setEscapeStepsBack(bool on) { m_escapeStepsBack = on; }
    bool steppedBack() const { return m_steppedBack; }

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
            const int cuttable = m_named ? m_name.size() : m_message.size();
            const int next = int(qint64(std::min<int>(m_limit, cuttable)) * area.height() / height() * 9 / 10);
            m_limit = std::max(1, std::min(next, m_limit - 1));
            showUpTo(m_limit);
        }
        if (width() > area.width() || height() > area.height())
            setFixedSize(size().boundedTo(area.size()));
        if (size() != before)
            move(screenfit::centredIn(area, size()));
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Copy)) {
            copy(QClipboard::Clipboard);
            return;
        }
        if (m_escapeStepsBack && event->matches(QKeySequence::Cancel)) {
            m_steppedBack = true;
            reject();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent *event) override
    {
        if (m_escapeStepsBack && isVisible())
            m_steppedBack = true;
        QMessageBox::closeEvent(event);
    }

    // The label's own copy (its keys, its menu, the selection of the window
    // system) would take the places to break along.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QLabel *label = textLabel();
        if (watched != label)
            return QMessageBox::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
                copy(QClipboard::Clipboard);
                return true;
            }
            break;
        case QEvent::ContextMenu: {
            QMenu menu(label);
            QAction *copyAction = menu.addAction(QStringLiteral("Kopyala"));
            copyAction->setEnabled(label->hasSelectedText());
            QAction *all = menu.addAction(QStringLiteral("Tümünü Seç"));
            QAction *chosen = menu.exec(static_cast<QContextMenuEvent *>(event)->globalPos());
            if (chosen == copyAction)
                copy(QClipboard::Clipboard);
            else if (chosen == all)
                label->setSelection(0, m_shownPlain.size());
            return true;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // The label sets the selection of the window system once it
            // has taken the event; it is written again after that.
            if (QGuiApplication::clipboard()->supportsSelection())
                QTimer::singleShot(0, this, [this] {
                    QLabel *l = textLabel();
                    if (l && l->hasSelectedText())
                        copy(QClipboard::Selection);
                });
            break;
        default:
            break;
        }
        return QMessageBox::eventFilter(watched, event);
    }

private:
    QLabel *textLabel() const { return findChild<QLabel *>(QStringLiteral("qt_msgbox_label")); }

    void showUpTo(int limit)
    {
        Shown shown;
        if (m_named) {
            // The places to break go into the name alone, so the question
            // keeps its markup as the program wrote it.
            const QString name = shortenedName(m_name, limit);
            QString broken = name;
            const QList<int> at = breakPositions(name);
            for (int i = at.size() - 1; i >= 0; --i)
                broken.insert(at.at(i), breakHere);
            shown = {withName(broken), m_format, name.size() != m_name.size()};
            m_breaks = at.isEmpty() ? QList<int>()
                                    : insertedPositions(plainOf(withName(name), m_format),
                                                        plainOf(shown.text, m_format));
        } else {
            shown = cutTo(m_message, m_format, limit, true);
            m_breaks.clear();
            if (shown.cut)
                m_breaks = addBreaks(shown);
        }
        m_shownPlain = plainOf(shown.text, shown.format);
        setTextFormat(shown.format);
        setText(shown.text); // the toolkit sizes a shown box anew
    }

    QString withName(const QString &name) const
    {
        QString text = m_message;
        const int at = text.indexOf(QStringLiteral("%1"));
        if (at >= 0)
            text.replace(at, 2, m_format == Qt::RichText ? name.toHtmlEscaped() : name);
        return text;
    }

    // The selected text of the label, or with nothing selected the whole
    // text, without the places to break and with line breaks as "\n".
    QString copiedText() const
    {
        QLabel *label = textLabel();
        int from = 0;
        QString text = m_shownPlain;
        if (label && label->hasSelectedText()) {
            from = label->selectionStart();
            text = label->selectedText();
        }
        QString out;
        out.reserve(text.size());
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c == breakHere && m_breaks.contains(from + i))
                continue;
            if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
                out += QLatin1Char('\n');
            else if (c == QChar::Nbsp)
                out += QLatin1Char(' ');
            else
                out += c;
        }
        return out;
    }

    void copy(QClipboard::Mode mode) { QGuiApplication::clipboard()->setText(copiedText(), mode); }

    void growToText()
    {
        QLabel *label = textLabel();
        if (!label || !label->wordWrap())
            return;
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            setFixedHeight(height() + needed - label->height());
    }

    QString m_message;
    Qt::TextFormat m_format = Qt::AutoText;
    int m_limit = readableLength;
    bool m_named = false;
    QString m_name;
    QList<int> m_breaks; // sorted
    QString m_shownPlain;
    bool m_escapeStepsBack = false;
    bool m_steppedBack = false;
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

namespace {

void askInBox(FittedBox &box, std::function<void()> clickAccept, std::function<void()> clickCancel)
{
    setFrameless(box);
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setFont(boxFont(box.font()));
    box.setStyleSheet(boxStyleSheet());
    box.setCursor(Qt::PointingHandCursor);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Evet"));
    if (clickAccept)
        QObject::connect(&box, &QMessageBox::accepted, &box, clickAccept);
    if (clickCancel)
        QObject::connect(&box, &QMessageBox::rejected, &box, [&box, clickCancel] {
            if (!box.steppedBack())
                clickCancel();
        });
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Hayır"));
    box.exec();
}

void startQuestion(FittedBox &box)
{
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(QString::fromUtf8(boxTitle));
    box.setWindowIcon(QIcon(QString::fromLatin1(boxIcon)));
}

} // namespace

void CustomizeMessageBox_Yes_No(const QString &message, std::function<void()> clickAccept,
                                std::function<void()> clickCancel, Qt::TextFormat format, BoxEscape escape)
{
    FittedBox box;
    startQuestion(box);
    box.setMessage(message, format);
    box.setEscapeStepsBack(escape == BoxEscape::StepsBack);
    askInBox(box, std::move(clickAccept), std::move(clickCancel));
}

void CustomizeMessageBox_Yes_No_About(const QString &question, const QString &name,
                                      std::function<void()> clickAccept, std::function<void()> clickCancel,
                                      Qt::TextFormat format)
{
    FittedBox box;
    startQuestion(box);
    box.setQuestionAbout(question, name, format);
    askInBox(box, std::move(clickAccept), std::move(clickCancel));
}
