#include "errorconsole.h"

#include "sound.h"
#include "textrules.h"

#include <algorithm>
#include <Qsci/qsciscintilla.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

namespace errorconsole {

namespace {

QString programDir()
{
    QString dir = Configuration::getHomeDir();
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir;
}

// The path rules of the Python library the list's file names come from:
// repeated "/" collapse, "." goes, ".." takes the component before it away,
// a final "/" goes, two leading "/" (exactly two) stay, and the empty text
// is ".".
QString normpath(const QString &path)
{
    if (path.isEmpty())
        return QStringLiteral(".");
    int initial = path.startsWith(QLatin1Char('/')) ? 1 : 0;
    if (initial && path.startsWith(QLatin1String("//")) && !path.startsWith(QLatin1String("///")))
        initial = 2;
    QStringList parts;
    for (const QString &comp : path.split(QLatin1Char('/'))) {
        if (comp.isEmpty() || comp == QLatin1String("."))
            continue;
        if (comp != QLatin1String("..") || (!initial && parts.isEmpty()) ||
            (!parts.isEmpty() && parts.last() == QLatin1String(".."))) {
            parts << comp;
        } else if (!parts.isEmpty()) {
            parts.removeLast();
        }
    }
    QString out = QString(initial, QLatin1Char('/')) + parts.join(QLatin1Char('/'));
    return out.isEmpty() ? QStringLiteral(".") : out;
}

// A record's value as the list shows it: texts as they are, anything else
// in its JSON form.
QString shown(const Diagnostic &d, const char *key)
{
    const auto it = d.find(key);
    if (it == d.end() || it->is_null())
        return QString();
    if (it->is_string())
        return QString::fromStdString(it->get<std::string>());
    return QString::fromStdString(it->dump());
}

void printLine(const QString &line)
{
    QTextStream(stdout) << line << '\n';
}

void fitColumns(QTableWidget *table);

// Measures the rows again once the header (as wide as the table's visible
// part) has changed width and the stretched columns have followed it.
class RowMeasurer : public QObject {
public:
    explicit RowMeasurer(QTableWidget *table) : QObject(table), m_table(table) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize && !m_pending) {
            m_pending = true;
            QTimer::singleShot(0, this, [this] {
                m_pending = false;
                fitColumns(m_table);
                if (m_table->rowCount() > 0)
                    m_table->resizeRowsToContents();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTableWidget *m_table;
    bool m_pending = false;
};

// The line column keeps its 45 pixels unless its bold header or its longest
// number needs more: at 45 alone "Satır" was cut off at the panel's right
// edge. The file column is as wide as its longest name needs, but leaves the
// message column at least `kMessageRoom` pixels: when the panel narrows (the
// chat-bot panel opened, a small screen) the message column, whose text
// wraps, gives way first, and every column stays in view.
constexpr int kMessageRoom = 220;

void fitColumns(QTableWidget *table)
{
    table->resizeColumnToContents(3);
    if (table->columnWidth(3) < 45)
        table->setColumnWidth(3, 45);
    QHeaderView *header = table->horizontalHeader();
    const int room = header->viewport()->width() - table->columnWidth(0) - table->columnWidth(3);
    int need = header->sectionSizeHint(2);
    for (int row = 0; row < table->rowCount(); ++row)
        if (const QTableWidgetItem *item = table->item(row, 2))
            need = std::max(need, table->fontMetrics().horizontalAdvance(item->text()) + 12);
    const int file = std::max(std::min(need, room - kMessageRoom), std::min(need, room / 2));
    table->setColumnWidth(2, std::max(file, header->minimumSectionSize()));
}

} // namespace

// ---------------------------------------------------------------- PushButton

PushButton::PushButton(QWidget *parent) : QPushButton(parent), parentdir(programDir())
{
    setIcon(QIcon(parentdir + QStringLiteral("/images/close-hover.png")));
}

void PushButton::enterEvent(QEvent *)
{
    setIcon(QIcon(parentdir + QStringLiteral("/images/close.png")));
}

void PushButton::leaveEvent(QEvent *)
{
    setIcon(QIcon(parentdir + QStringLiteral("/images/close-hover.png")));
}

// -------------------------------------------------------------- ErrorConsole

ErrorConsole::ErrorConsole() : QWidget(nullptr)
{
    createTable();
}

QString ErrorConsole::soundPath()
{
    return programDir() + QStringLiteral("/Data/Sounds/error.mp3");
}

QString ErrorConsole::severityIconPath(const QString &severity)
{
    const QString dir = programDir();
    if (severity == QLatin1String("error") || severity == QLatin1String("runtime error"))
        return dir + QStringLiteral("/images/error.png");
    if (severity == QLatin1String("warning"))
        return dir + QStringLiteral("/images/warning.png");
    return dir + QStringLiteral("/images/close-hover.png");
}

QString ErrorConsole::fileColumnText(const QString &file)
{
    QString p = normpath(file);
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p.mid(p.lastIndexOf(QLatin1Char('/')) + 1);
}

void ErrorConsole::createTable()
{
    // The interface font of the settings, read once; settings without it
    // give the built-in font rather than a console that cannot be built.
    QFont font;
    try {
        font = QFont(c.getEditorFont(), c.getEditorFontSize());
    } catch (const std::exception &e) {
        printLine(QStringLiteral("error console font: %1").arg(QString::fromUtf8(e.what())));
        font = QFont(QStringLiteral("Segoe UI"), 10);
    }

    auto *header = new QLineEdit;
    header->setFont(font);
    header->setText(QStringLiteral("  Hata Listesi"));
    header->setReadOnly(true);
    header->setStyleSheet(QStringLiteral("background-color: rgb(248,220,143);"));

    closeButton = new PushButton;
    closeButton->setStyleSheet(QStringLiteral("background-color: rgb(248,220,143);"));
    closeButton->setIconSize(QSize(23, 18));
    closeButton->setText(QString());
    closeButton->setCheckable(true);
    closeButton->setDefault(false);
    closeButton->setAutoDefault(false);
    closeButton->setMouseTracking(true);

    auto *headerRow = new QHBoxLayout;
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->addWidget(header);
    headerRow->addWidget(closeButton);
    headerRow->setSpacing(0);

    tableWidget = new QTableWidget;
    tableWidget->setFont(font);
    tableWidget->setColumnCount(4);
    tableWidget->verticalHeader()->setVisible(false);
    tableWidget->setWordWrap(true);
    tableWidget->setTextElideMode(Qt::ElideNone);
    tableWidget->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("Hata Mesajı"), QStringLiteral("Dosya"), QStringLiteral("Satır")});
    for (int col = 1; col <= 3; ++col)
        tableWidget->horizontalHeaderItem(col)->setTextAlignment(Qt::AlignLeft);
    tableWidget->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section {\n"
        "    background-color: lightgray;\n"
        "    color: black;\n"
        "    padding-left: 4px;\n"
        "    border: 1px solid #ffffff;\n"
        "    font-weight: bold;\n"
        "}"));
    tableWidget->horizontalHeader()->setFont(font);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableWidget->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tableWidget->horizontalHeader()->setMinimumWidth(20);
    tableWidget->verticalHeader()->setMaximumSectionSize(300);
    tableWidget->setColumnWidth(0, 10);
    tableWidget->setColumnWidth(3, 45);
    tableWidget->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    tableWidget->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    tableWidget->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Fixed);
    tableWidget->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Fixed);
    fitColumns(tableWidget);
    connect(tableWidget, &QTableWidget::cellClicked, this, &ErrorConsole::Indicator);

    // Rows are as tall as their text needs at the present column widths.
    // The panel is often filled while the splitter gives it no room (the
    // scroll bar then narrows the columns) or before the window is laid
    // out, and the window can be resized later: when the table changes
    // width, the rows are measured again.
    tableWidget->horizontalHeader()->installEventFilter(new RowMeasurer(tableWidget));

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(headerRow);
    layout->addWidget(tableWidget);
    setLayout(layout);
}

void ErrorConsole::add(std::shared_ptr<DiagnosticList> list, QsciScintilla *editor, bool sound)
{
    message = std::move(list);
    textPad = editor;
    fill(sound);
}

void ErrorConsole::add(const DiagnosticList &list, QsciScintilla *editor, bool sound)
{
    add(std::make_shared<DiagnosticList>(list), editor, sound);
}

void ErrorConsole::addCmdMessage(std::shared_ptr<DiagnosticList> list, QsciScintilla *editor)
{
    add(std::move(list), editor, true);
}

void ErrorConsole::addCmdMessage(const DiagnosticList &list, QsciScintilla *editor)
{
    add(list, editor, true);
}

void ErrorConsole::fill(bool sound)
{
    clear();
    const int count = message && message->is_array() ? int(message->size()) : 0;
    tableWidget->setRowCount(count);
    for (int i = 0; i < count; ++i) {
        const Diagnostic &d = message->at(size_t(i));
        auto *icon = new QTableWidgetItem;
        icon->setIcon(QIcon(severityIconPath(shown(d, "severity"))));
        tableWidget->setItem(i, 0, icon);
        tableWidget->setItem(i, 1, new QTableWidgetItem(shown(d, "message")));
        tableWidget->setItem(i, 2, new QTableWidgetItem(fileColumnText(shown(d, "file"))));
        // Widened first: a checker's line of INT_MAX must not overflow.
        tableWidget->setItem(i, 3, new QTableWidgetItem(QString::number(qint64(diagnostic::startLine(d)) + 1)));
    }
    fitColumns(tableWidget);
    tableWidget->resizeRowsToContents();
    if (sound)
        sound::player().play(soundPath());
}

void ErrorConsole::clear()
{
    tableWidget->setRowCount(0);
}

void ErrorConsole::textPadClear(QsciScintilla *editor)
{
    if (!editor)
        return;
    // By document position, so the whole text goes whatever its letters.
    editor->SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, indicatorNumber);
    editor->SendScintilla(QsciScintillaBase::SCI_INDICATORCLEARRANGE, 0UL,
                          editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
}

void ErrorConsole::closeTab(QsciScintilla *editor)
{
    textPadClear(editor);
    tableWidget->selectionModel()->clearSelection();
}

void ErrorConsole::Indicator(int row, int /*column*/)
{
    QsciScintilla *editor = textPad.data();
    if (!editor)
        return;
    textPadClear(editor);
    if (!message || !message->is_array() || row < 0 || row >= int(message->size()))
        return;
    const Diagnostic &d = message->at(size_t(row));
    int first = diagnostic::startLine(d);
    int last = diagnostic::endLine(d);
    if (first < 0 || last < 0)
        return;
    const int lastLine = editor->lines() - 1;
    first = qMin(first, lastLine);
    last = qMin(last, lastLine);

    editor->setCursorPosition(first, 0);
    editor->indicatorDefine(QsciScintilla::ThickCompositionIndicator, indicatorNumber);
    editor->setIndicatorForegroundColor(QColor(QStringLiteral("#ff0000")), indicatorNumber);
    if (last < first)
        return;
    // Up to the end of the last line's characters: its line end is not part
    // of the mark, and a letter of several bytes counts once.
    const long start = editor->positionFromLineIndex(first, 0);
    const long end = editor->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, last);
    editor->SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, indicatorNumber);
    editor->SendScintilla(QsciScintillaBase::SCI_INDICATORFILLRANGE, start, end - start);
}

} // namespace errorconsole
