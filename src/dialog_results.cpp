/*
 * Lists the findings of two code checks in dialogs and moves the editor to a finding when its row
 * is double-clicked. Each constructor builds the widgets, runs the check and then shows the
 * window, so a tool failure leaves the constructor before the dialog appears. A later recheck
 * saves the editor first and reports a failure without closing the dialog. Findings sit in
 * parallel string lists indexed by list row, so rows and lists must be filled in the same order.
 * The editor is held by a guarded pointer, because its tab may close while a dialog is open.
 */
#include "dialog_results.h"

#include "Components/MessageBox/messagebox.h"
#include "deadcodechecker.h"
#include "pycodechecker.h"
#include "pythontool.h"
#include "widgets.h"

#include <Qsci/qsciscintilla.h>

#include <QHBoxLayout>
#include <QListWidgetItem>
#include <QVBoxLayout>

namespace dialog {

const char *const editorGoneMessage =
    "Bu listenin sekmesi kapatılmış; dosya kaydedilmedi ve yeniden denetlenmedi.";

namespace {

QString baseName(const QString &path)
{
    // Without a "/" the search gives -1, so mid(0) returns the whole path.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString folderOf(const QString &path)
{
    // "/a/b.py" gives "/a" and "/b.py" gives "/", where left(0) would be empty; a bare name gives
    // a null text.
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

// A failing tool is shown to the learner, then passed on to the opener.
template <typename F>
void showingToolFailure(F &&f)
{
    try {
        f();
    } catch (const pythontool::ToolError &e) {
        CustomizeMessageBox_Ok(e.text(), QMessageBox::Critical);
        // Rethrowing makes the constructor fail, so the opener never holds a half-filled dialog.
        // Other exception types pass through without a message here.
        throw;
    }
}

// Saves the dialog's own editor; false, after telling the learner, when it
// cannot be saved because its tab is gone.
bool saveOwnEditor(const QPointer<QsciScintilla> &textPad, const SaveEditor &save, QString &filename)
{
    QString saved;
    if (textPad && save)
        saved = save();
    // Null, not empty, is the failure sign: it covers a closed tab, an absent callback and a save
    // that returned nothing. The pointer is tested again because the save ran in between.
    if (!textPad || saved.isNull()) {
        CustomizeMessageBox_Ok(QString::fromUtf8(editorGoneMessage), QMessageBox::Warning);
        return false;
    }
    // The save may return another name, which the next fill shows in the label; on failure the old
    // name stays.
    filename = saved;
    return true;
}

// Unlike the first run, a failure here ends at the message box, and the dialog stays open with the
// list its caller has already cleared.
void recheck(const std::function<void()> &fill)
{
    try {
        fill();
    } catch (const std::exception &e) {
        CustomizeMessageBox_Ok(QString::fromUtf8(e.what()), QMessageBox::Critical);
    }
}

} // namespace

// -------------------------------------------------------- FindDeadCodeDialog

FindDeadCodeDialog::FindDeadCodeDialog(QsciScintilla *textPad, const QString &filename,
                                       const QPoint &origin, SaveEditor save)
    : QDialog(nullptr), textPad(textPad), filename(filename), save(std::move(save))
{
    setGeometry(origin.x() + 300, origin.y() + 400, 400, 300);
    setWindowTitle(QStringLiteral("Ölü Kod Listesi"));
    showingToolFailure([this] { initUI(); });
}

void FindDeadCodeDialog::initUI()
{
    auto *layout = new QVBoxLayout;
    label = new widgets::WhiteLabel;
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    listWidget = new widgets::ListWidget;
    layout->addWidget(listWidget);
    auto *buttons = new QHBoxLayout;
    okButton = new widgets::PushButton(QStringLiteral("Tamam"));
    connect(okButton, &QPushButton::clicked, this, [this] { onClose(); });
    buttons->addWidget(okButton);
    layout->addLayout(buttons);
    setLayout(layout);

    fillList();
    connect(listWidget, &QListWidget::itemDoubleClicked, this, [this] { gotoPos(); });
    show();
}

void FindDeadCodeDialog::fillList()
{
    label->setText(baseName(filename));
    const QString text = textPad ? textPad->text() : QString();
    const QStringList elements = DeadCodeChecker(text).getList();
    lineNumberList.clear();
    codeList.clear();
    for (const QString &e : elements) {
        // The report line ".:3: unused variable 'x' (60% confidence)" arrives as ".3 unused
        // variable 'x' (60% confidence)" and splits into ".3" and the rest, leading blank
        // included.
        const int blank = e.indexOf(QLatin1Char(' '));
        lineNumberList << (blank < 0 ? e : e.left(blank));
        codeList << (blank < 0 ? QString(QLatin1String("")) : e.mid(blank));
    }
    // Stops one short, since the last element is the empty text after the final line feed. The two
    // lists are therefore one longer than the widget, but their indexes still match its rows.
    for (int i = 0; i + 1 < codeList.size(); ++i) {
        listWidget->addItem(QStringLiteral("Satır: ") + lineNumberList.at(i) +
                            QStringLiteral("\t-> ") + codeList.at(i));
    }
}

void FindDeadCodeDialog::gotoPos()
{
    const int row = listWidget->currentRow();
    // No current row gives -1, as after a failed recheck, when the lists can still hold the
    // previous findings.
    if (row < 0 || row >= lineNumberList.size() || !textPad)
        return;
    bool ok = false;
    // ".3" becomes 3 and then 2, because the editor counts lines from zero.
    const int line = QString(lineNumberList.at(row)).remove(QLatin1Char('.')).toInt(&ok) - 1;
    if (!ok || line < 0)
        return;
    const QString message = codeList.at(row);
    // The name between the outermost quotes is searched for, "x" in the example above. A message
    // without quotes is searched for whole, less its last character.
    const int first = message.indexOf(QLatin1Char('\''));
    const int last = message.lastIndexOf(QLatin1Char('\''));
    QString search;
    if (first < 0)
        search = message.left(message.size() - 1);
    else if (first < last)
        search = message.mid(first + 1, last - first - 1);
    // Plain text, case-sensitive, not limited to whole words, forward from the start of the
    // reported line and wrapping at the end.
    textPad->findFirst(search, false, true, false, true, true, line, 0);
    listWidget->clearSelection();
    textPad->setFocus();
}

// Hides QWidget::update(), so a call through this type saves and rechecks instead of scheduling a
// repaint.
void FindDeadCodeDialog::update()
{
    if (!saveOwnEditor(textPad, save, filename))
        return;
    listWidget->clear();
    recheck([this] { fillList(); });
}

void FindDeadCodeDialog::onClose()
{
    done(QDialog::Accepted);
}

// ------------------------------------------------------- PyCodeCheckerDialog

PyCodeCheckerDialog::PyCodeCheckerDialog(QsciScintilla *textPad, const QString &filename,
                                         const QPoint &origin, SaveEditor save)
    : QDialog(nullptr), textPad(textPad), filename(filename), save(std::move(save))
{
    setGeometry(origin.x() + 200, origin.y(), 400, 300);
    setWindowTitle(QStringLiteral("Kod Stili Kontrolü Yap (pyton yazım denetleyicisi kullanarak)"));
    showingToolFailure([this] { initUI(); });
}

void PyCodeCheckerDialog::initUI()
{
    auto *layout = new QVBoxLayout;
    label = new widgets::WhiteLabel;
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    listWidget = new widgets::ListWidget;
    layout->addWidget(listWidget);
    auto *buttons = new QHBoxLayout;
    updateButton = new widgets::PushButton(QStringLiteral("Kaydet + Güncelle"));
    okButton = new widgets::PushButton(QStringLiteral("Tamam"));
    connect(updateButton, &QPushButton::clicked, this, [this] { update(); });
    connect(okButton, &QPushButton::clicked, this, [this] { onClose(); });
    buttons->addWidget(updateButton);
    buttons->addWidget(okButton);
    layout->addLayout(buttons);
    setLayout(layout);

    fillList();
    connect(listWidget, &QListWidget::itemDoubleClicked, this, [this] { gotoPos(); });
    show();
}

void PyCodeCheckerDialog::fillList()
{
    const QString name = baseName(filename);
    label->setText(name);
    // In the file's own folder, by its base name: the checked file is the
    // editor's, and the report names it as the learner knows it.
    const PyCodeChecker checker(name, folderOf(filename));
    const PyCodeChecker::Lists lists = checker.getListFromString(checker.getString());
    // Assigned after the checker has returned, so a throw leaves the earlier findings in place.
    // The three lists must be equally long, as the loop indexes all of them by the size of
    // textList.
    lineList = lists.lineList;
    cursorList = lists.cursorList;
    textList = lists.textList;
    for (int i = 0; i < textList.size(); ++i) {
        listWidget->addItem(QStringLiteral("Satır: ") + lineList.at(i) + QStringLiteral("  Pozisyon: ") +
                            cursorList.at(i) + QStringLiteral("  ") + textList.at(i));
    }
}

void PyCodeCheckerDialog::gotoPos()
{
    const int row = listWidget->currentRow();
    if (row < 0 || row >= lineList.size() || !textPad)
        return;
    bool okLine = false, okColumn = false;
    const int line = lineList.at(row).toInt(&okLine);
    const int column = cursorList.at(row).toInt(&okColumn);
    // Positions count from one; a zero would become -1 below.
    if (!okLine || !okColumn || line < 1 || column < 1)
        return;
    textPad->setSelection(line - 1, column - 1, line - 1, column);
}

void PyCodeCheckerDialog::update()
{
    // The save must come first, because the checker is given a name and a folder, not the editor's
    // text.
    if (!saveOwnEditor(textPad, save, filename))
        return;
    listWidget->clear();
    recheck([this] { fillList(); });
}

void PyCodeCheckerDialog::onClose()
{
    done(QDialog::Accepted);
}

} // namespace dialog
