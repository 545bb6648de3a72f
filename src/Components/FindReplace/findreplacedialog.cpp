/*
 * Searches and replaces text in one editor through a dialog with two tabs. The tabs hold separate
 * widgets, and signal handlers keep their direction and case options alike and copy the search
 * text on a tab change. Typing searches at once from the position in `line` and `index`, which
 * follows the editor's selection; the buttons search from the edges of the current selection
 * instead. Handlers that touch the editor first ask editorIsOpen. Replacing all goes through
 * replaceEveryMatch, which works on Scintilla's target rather than on the selection.
 */
#include "findreplacedialog.h"

#include "Components/MessageBox/messagebox.h"
#include "codeeditor.h"
#include "editorhost.h"
#include "editor/editbatch.h"
#include "ui/screenfit.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstdio>

namespace {
const char *greyText = "color:rgb(82, 95, 99)";
const char *blueButton =
    "QPushButton { color: white;padding: 5px;font-size: 14px;margin: 4px 2px;border-radius: 4px; "
    "background-color: rgb(0, 170, 255);} QPushButton::hover{background-color:rgb(4, 124, 184)}";
const char *greenButton =
    "QPushButton { color: white;padding: 5px;font-size: 14px;margin: 4px 2px;border-radius: 4px; "
    "background-color: rgb(146, 212, 161);} QPushButton::hover{background-color:rgb(97, 140, 107)}";
const char *orangeButton =
    "QPushButton { color: white;padding: 5px;font-size: 14px;margin: 4px 2px;border-radius: 4px; "
    "background-color: rgb(227, 183, 154);} QPushButton::hover{background-color:rgb(171, 121, 89)}";
const char *lavenderButton =
    "QPushButton { color: white;padding: 5px;font-size: 14px;margin: 4px 2px;border-radius: 4px; "
    "background-color: rgb(197, 210, 250);} QPushButton::hover{background-color:rgb(116, 140, 212)}";
const char *failStyle = "background-color: rgb(255, 203, 201);";
const char *matchStyle = "background-color: rgb(255, 255, 255);";

// Rounds down where C++ division rounds toward zero. For -7 and 2 the quotient is -3 with a
// remainder, and the signs differ, so the result is -4; 7 and 2 give 3. `b` must not be 0.
int floorDiv(int a, int b)
{
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Looks the text up under a fixed context name, not the class name, so translations have to be
// filed under that name. Without a translation the Turkish source text comes back.
QString tr_(const char *text)
{
    return QCoreApplication::translate("Find_Replace_Dialog", text);
}
} // namespace

// The dialog gets no Qt parent: `parent` is only remembered, so it does not delete the dialog
// along with its own children.
FindReplaceDialog::FindReplaceDialog(QWidget *parent, QsciScintilla *textPad_)
    : QDialog(nullptr), mainWindow(parent), textPad(textPad_)
{
    if (mainWindow)
        mainWindow->setObjectName(QStringLiteral("findAndReplaceWidget"));
    // The controls sit at absolute coordinates set in initUI and would not follow a resize. The
    // text fields reach furthest to the right, to 190 + 341 = 531.
    setFixedSize(577, 360);
    setWindowTitle(QStringLiteral("Bul ve Değiştir"));
    setStyleSheet(QStringLiteral("background-color: #CAD7E0;"));
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/headerLogo1.png")));
    initUI();
}

QFont FindReplaceDialog::interfaceFont() const
{
    QFont f;
    // A settings file without the font keys still gives a working dialog.
    try {
        f.setFamily(c.getEditorFont());
    } catch (const SettingsError &e) {
        std::printf("Bul ve Değiştir: %s\n", e.what());
    }
    // Each setting has a try block of its own, so a missing family does not stop the size from
    // being read, and the other way round. What cannot be read keeps QFont's default.
    try {
        f.setPointSize(c.getEditorFontSize());
    } catch (const SettingsError &e) {
        std::printf("Bul ve Değiştir: %s\n", e.what());
    }
    // Flushed so that the messages appear at once even when the output is buffered, as it is in a
    // pipe.
    std::fflush(stdout);
    return f;
}

void FindReplaceDialog::initUI()
{
    const QFont font = interfaceFont();
    tabWidget = new QTabWidget(this);
    tabWidget->setFont(font);
    tabWidget->setFocusPolicy(Qt::TabFocus);
    tabWidget->setContextMenuPolicy(Qt::NoContextMenu);
    tabWidget->setStyleSheet(QStringLiteral(" background-color: rgb(255, 255, 255);"));
    tabWidget->setTabShape(QTabWidget::Rounded);
    tabWidget->setIconSize(QSize(20, 20));
    tabWidget->setElideMode(Qt::ElideNone);
    tabWidget->setUsesScrollButtons(false);
    tabWidget->setDocumentMode(false);
    tabWidget->setTabsClosable(false);
    tabWidget->setMovable(false);
    tabWidget->setTabBarAutoHide(false);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));

    // Sets geometry, font, sheet and object name in one call. The coordinates are relative to the
    // tab page that is the widget's parent. The text fields pass false for `withFont` and so do
    // not get the editor's font.
    auto place = [&font](QWidget *w, const char *name, QRect geo, const char *sheet, bool withFont = true) {
        w->setGeometry(geo);
        if (withFont)
            w->setFont(font);
        if (sheet)
            w->setStyleSheet(QString::fromUtf8(sheet));
        w->setObjectName(QString::fromLatin1(name));
    };

    findDialog = new QWidget();
    findDialog->setObjectName(QStringLiteral("findDialog"));
    find_findText = new QLineEdit(findDialog);
    place(find_findText, "find_findText", {190, 30, 341, 31}, nullptr, false);
    find_findButton = new QPushButton(findDialog);
    place(find_findButton, "find_findButton", {10, 250, 141, 41}, blueButton);
    find_downButton = new QRadioButton(findDialog);
    place(find_downButton, "find_downButton", {240, 145, 105, 30}, greyText);
    find_upButton = new QRadioButton(findDialog);
    place(find_upButton, "find_upButton", {140, 145, 95, 30}, greyText);
    find_matchCase = new QCheckBox(findDialog);
    place(find_matchCase, "find_matchCase", {140, 195, 246, 30}, greyText);
    find_labelSearch = new QLabel(findDialog);
    place(find_labelSearch, "find_labelSearch", {20, 30, 161, 31}, greyText);
    find_labelDirect = new QLabel(findDialog);
    place(find_labelDirect, "find_labelDirect", {20, 150, 101, 16}, greyText);
    // The page was created without a parent; addTab hands it to the tab widget, which then owns it
    // with its children.
    tabWidget->addTab(findDialog, QString());

    replaceDialog = new QWidget();
    replaceDialog->setObjectName(QStringLiteral("replaceDialog"));
    replace_findButton = new QPushButton(replaceDialog);
    place(replace_findButton, "replace_findButton", {10, 250, 141, 41}, greenButton);
    replace_labelDirect = new QLabel(replaceDialog);
    place(replace_labelDirect, "replace_labelDirect", {20, 150, 101, 16}, greyText);
    replace_labelSearch = new QLabel(replaceDialog);
    place(replace_labelSearch, "replace_labelSearch", {20, 30, 161, 31}, greyText);
    replace_findText = new QLineEdit(replaceDialog);
    place(replace_findText, "replace_findText", {190, 30, 341, 31}, nullptr, false);
    replace_upButton = new QRadioButton(replaceDialog);
    place(replace_upButton, "replace_upButton", {140, 145, 95, 30}, greyText);
    replace_downButton = new QRadioButton(replaceDialog);
    place(replace_downButton, "replace_downButton", {240, 145, 105, 30}, greyText);
    replace_matchCase = new QCheckBox(replaceDialog);
    place(replace_matchCase, "replace_matchCase", {140, 195, 246, 30}, greyText);
    replace_replaceText = new QLineEdit(replaceDialog);
    place(replace_replaceText, "replace_replaceText", {190, 90, 341, 31}, nullptr, false);
    replace_labelReplace = new QLabel(replaceDialog);
    place(replace_labelReplace, "replace_labelReplace", {20, 90, 161, 31}, greyText);
    replaceButton = new QPushButton(replaceDialog);
    place(replaceButton, "replaceButton", {180, 250, 141, 41}, orangeButton);
    replaceAllButton = new QPushButton(replaceDialog);
    place(replaceAllButton, "replaceAllButton", {340, 250, 141, 41}, lavenderButton);
    tabWidget->addTab(replaceDialog, QString());

    auto *layout = new QVBoxLayout();
    layout->addWidget(tabWidget);

    // The starting state is set before the signals are connected, so none of the handlers runs on
    // a half-built dialog.
    tabWidget->setCurrentIndex(0);
    find_downButton->setChecked(true);
    replace_downButton->setChecked(true);
    find_matchCase->setChecked(true);
    replace_matchCase->setChecked(true);

    connect(tabWidget, &QTabWidget::currentChanged, this, [this](int i) { tabWidgetChanged(i); });
    // toggled fires both for the button switched on and for the one switched off; btnstate acts
    // only on the one that is now checked.
    for (QRadioButton *b : {find_downButton, find_upButton, replace_downButton, replace_upButton})
        connect(b, &QRadioButton::toggled, this, [this, b](bool) { btnstate(b); });
    connect(find_findButton, &QPushButton::clicked, this, [this] { find_btnClick(); });
    connect(replace_findButton, &QPushButton::clicked, this, [this] { replace_findbtnClick(); });
    connect(replaceButton, &QPushButton::clicked, this, [this] { replace_btnClick(); });
    connect(replaceAllButton, &QPushButton::clicked, this, [this] { replaceAll_btnClick(); });
    connect(replace_findText, &QLineEdit::textChanged, this, [this] { findTextChange(); });
    connect(find_findText, &QLineEdit::textChanged, this, [this] { findTextChange(); });
    // Each cursor move, by the learner or by a search, refreshes the position from which typing in
    // the search field looks for a match.
    if (textPad)
        connect(textPad, &QsciScintilla::cursorPositionChanged, this, [this](int, int) { textPadClicked(); });
    // The two boxes set each other. This ends by itself, because setting a state that a box
    // already has emits no signal. The mirror connections are made before the search ones below:
    // slots run in the order of connection, and findTextChange reads only find_matchCase, which
    // must already hold the new state.
    connect(find_matchCase, &QCheckBox::stateChanged, this,
            [this](int s) { replace_matchCase->setCheckState(Qt::CheckState(s)); });
    connect(replace_matchCase, &QCheckBox::stateChanged, this,
            [this](int s) { find_matchCase->setCheckState(Qt::CheckState(s)); });
    connect(find_matchCase, &QCheckBox::stateChanged, this, [this] { findTextChange(); });
    connect(replace_matchCase, &QCheckBox::stateChanged, this, [this] { findTextChange(); });

    retranslateUi();
    isFind = false;
    firstSearch = true;
    // -1 in both stands for "no position yet"; findTextChange turns it into the top of the
    // document.
    line = -1;
    index = -1;
    // Setting a text here runs findTextChange at once through textChanged, so the connections,
    // `line` and `index` have to be ready before this point.
    if (textPad && textPad->hasSelectedText())
        find_findText->setText(textPad->selectedText());
    setLayout(layout);
    center();
    show();
}

void FindReplaceDialog::retranslateUi()
{
    find_findButton->setText(tr_("Bul"));
    find_downButton->setText(tr_("Aşağı"));
    find_upButton->setText(tr_("Yukarı"));
    find_matchCase->setText(tr_("Büyük-Küçük Harf Duyarlılığı"));
    find_labelSearch->setText(tr_("Aranacak Kelime"));
    find_labelDirect->setText(tr_("Arama Yönü"));
    replace_findButton->setText(tr_("Bul"));
    replace_labelDirect->setText(tr_("Arama Yönü"));
    replace_labelSearch->setText(tr_("Aranacak Kelime"));
    replace_upButton->setText(tr_("Yukarı"));
    replace_downButton->setText(tr_("Aşağı"));
    replace_matchCase->setText(tr_("Büyük-Küçük Harf Duyarlılığı"));
    replace_labelReplace->setText(tr_("Yeni Kelime"));
    replaceButton->setText(tr_("Değiştir"));
    replaceAllButton->setText(tr_("Tümünü Değiştir"));
    // The indexes follow the addTab order in initUI; tabWidgetChanged, keyPressEvent and
    // findTextChange rely on the same numbers, 0 for finding and 1 for replacing.
    tabWidget->setTabText(0, tr_("Bul"));
    tabWidget->setTabText(1, tr_("Değiştir"));
}

void FindReplaceDialog::tabWidgetChanged(int i)
{
    // The text of the tab being left is copied to the one now shown. If it differs, textChanged
    // starts a new search; an equal text emits nothing.
    if (i == 0)
        find_findText->setText(replace_findText->text());
    else if (i == 1)
        replace_findText->setText(find_findText->text());
}

void FindReplaceDialog::btnstate(QRadioButton *btn)
{
    // Checking a button unchecks its neighbour on the same tab, as radio buttons with one parent
    // exclude each other. The calls here carry the choice over to the other tab. They emit toggled
    // again, but the nested call finds the states already set and changes nothing more.
    if ((btn == replace_downButton || btn == find_downButton) && btn->isChecked()) {
        replace_downButton->setChecked(true);
        find_downButton->setChecked(true);
        replace_upButton->setChecked(false);
        find_upButton->setChecked(false);
    } else if ((btn == replace_upButton || btn == find_upButton) && btn->isChecked()) {
        replace_downButton->setChecked(false);
        find_downButton->setChecked(false);
        replace_upButton->setChecked(true);
        find_upButton->setChecked(true);
    }
}

void FindReplaceDialog::keyPressEvent(QKeyEvent *event)
{
    // The base handler is not called, so an Enter that arrives here presses no default button; the
    // search of the visible tab is started directly.
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        if (tabWidget->currentIndex() == 0)
            find_btnClick();
        else if (tabWidget->currentIndex() == 1)
            replace_findbtnClick();
    }
    // Every other key is dropped, so Escape does not close the dialog.
}

QPoint FindReplaceDialog::centeredPosition(const QSize &screen, const QSize &dialog)
{
    // A 577x360 dialog on a 1366x768 screen gives (394, 204), from 789 / 2 and 408 / 2. A screen
    // narrower than the dialog gives a negative x: at width 300, -277 / 2 is rounded down to -139.
    return QPoint(floorDiv(screen.width() - dialog.width(), 2),
                  floorDiv(screen.height() - dialog.height(), 2));
}

void FindReplaceDialog::center()
{
    screenfit::centre(this);
}

bool FindReplaceDialog::editorIsOpen() const
{
    if (!textPad)
        return false;
    // The editor of a closed tab lives on; the dialog leaves it alone, so
    // a search or a replacement never reaches text the learner closed.
    auto *editor = qobject_cast<codeeditor::CodeEditor *>(textPad.data());
    // Only a CodeEditor that has a main window can be looked up among the tabs; any other editor
    // counts as open. indexOf returns -1 for an editor that is no longer in the notebook.
    if (editor && editor->mainWindow) {
        QTabWidget *tabs = editor->mainWindow->hostNotebook();
        if (!tabs || tabs->indexOf(editor) < 0)
            return false;
    }
    return true;
}

void FindReplaceDialog::textPadClicked()
{
    if (!editorIsOpen())
        return;
    int l1, i1, l2, i2;
    textPad->getSelection(&l1, &i1, &l2, &i2);
    // Keeping the start of the selection lets a growing search word stay on its match: after "pr"
    // is found at column 4, typing "pri" searches from column 4 again and not from behind the
    // match. Without a selection QScintilla reports -1 for each value, so the next typed search
    // begins at the top.
    line = l1;
    index = i1;
}

// Both fields are styled together, so a tab change does not show an outdated colour.
void FindReplaceDialog::setFieldStyles(const QString &sheet)
{
    find_findText->setStyleSheet(sheet);
    replace_findText->setStyleSheet(sheet);
}

void FindReplaceDialog::setFindLabels(const QString &label)
{
    find_findButton->setText(label);
    replace_findButton->setText(label);
}

void FindReplaceDialog::findTextChange()
{
    if (!editorIsOpen())
        return;
    // Direction and case are read from the first tab's widgets whichever tab is visible; the
    // mirroring keeps the second tab equal. The text is read from the visible tab, because it is
    // copied only on a tab change.
    const bool forward = find_downButton->isChecked();
    if (line == -1 && index == -1) {
        line = 0;
        index = 0;
    }
    const bool cs = find_matchCase->isChecked();
    const QString text =
        tabWidget->currentIndex() == 0 ? find_findText->text() : replace_findText->text();
    const bool found = textPad->findFirst(text, false, cs, false, true, forward, line, index);
    // An empty selection at the starting point removes the highlight of the earlier match, which
    // no longer fits the text typed.
    if (!found)
        textPad->setSelection(line, index, line, index);
    // An empty field finds nothing either but is not shown as a failure: it gets the normal colour
    // and label.
    if (!found && !text.isEmpty()) {
        setFieldStyles(QString::fromLatin1(failStyle));
        setFindLabels(QStringLiteral("Bulunamadı"));
    } else {
        setFieldStyles(QString::fromLatin1(matchStyle));
        // A changed text begins a new search, so the next press of the find button switches the
        // labels to "Sonrakini Bul" again.
        firstSearch = true;
        setFindLabels(QStringLiteral("Bul"));
    }
}

void FindReplaceDialog::findOnPage(QRadioButton *up, QCheckBox *matchCase, QLineEdit *field)
{
    if (!editorIsOpen())
        return;
    if (firstSearch) {
        firstSearch = false;
        setFindLabels(QStringLiteral("Sonrakini Bul"));
    }
    const bool isUp = up->isChecked();
    const bool cs = matchCase->isChecked();
    const QString text = field->text();
    int l1, i1, l2, i2;
    textPad->getSelection(&l1, &i1, &l2, &i2);
    // Going down starts at the end of the selection and going up at its start, so the current
    // match is not found again. With a match at columns 4 to 6, down starts at 6 and up at 4.
    // Without a selection the values are -1, and QScintilla then starts at the cursor. The search
    // wraps round at the ends of the document.
    const int sl = isUp ? l1 : l2;
    const int si = isUp ? i1 : i2;
    textPad->findFirst(text, false, cs, false, true, !isUp, sl, si);
}

void FindReplaceDialog::find_btnClick()
{
    findOnPage(find_upButton, find_matchCase, find_findText);
}

void FindReplaceDialog::replace_findbtnClick()
{
    findOnPage(replace_upButton, replace_matchCase, replace_findText);
}

void FindReplaceDialog::replace_btnClick()
{
    if (!editorIsOpen())
        return;
    const bool up = replace_upButton->isChecked();
    const bool cs = find_matchCase->isChecked();
    const QString text = replace_findText->text();
    const QString newText = replace_replaceText->text();
    // QScintilla's replace() acts on the match selected by an earlier search and does nothing if
    // no search is active. It leaves the inserted text selected, so a search downwards continues
    // behind it: replacing "a" with "aa" at column 0 goes on from column 2.
    textPad->replace(newText);
    int l1, i1, l2, i2;
    textPad->getSelection(&l1, &i1, &l2, &i2);
    isFind = textPad->findFirst(text, false, cs, false, true, !up, up ? l1 : l2, up ? i1 : i2);
    // The search wraps, so failing means that the word was found nowhere. The selection is then
    // reduced to a cursor at the edge where the search began.
    if (!isFind) {
        textPad->getSelection(&l1, &i1, &l2, &i2);
        const int l = up ? l1 : l2;
        const int i = up ? i1 : i2;
        textPad->setSelection(l, i, l, i);
    }
}

void FindReplaceDialog::replaceAll_btnClick()
{
    if (!editorIsOpen())
        return;
    const bool cs = replace_matchCase->isChecked();
    const QString text = replace_findText->text();
    const QString newText = replace_replaceText->text();
    // The count is 0 both for an empty search text and for a word that does not occur;
    // messageBoxShow gives the same message for the two.
    const int count = replaceEveryMatch(text, newText, cs);
    if (count > 0)
        findTextChange();
    messageBoxShow(count, text, newText);
}

int FindReplaceDialog::replaceEveryMatch(const QString &text, const QString &newText, bool cs)
{
    using Sci = QsciScintillaBase;
    // Used without a null test: the caller must have checked editorIsOpen before.
    QsciScintilla *editor = textPad.data();
    // One forward pass from the top: each search goes on after the text just
    // inserted and never wraps, so text the pass inserted is never replaced.
    // The first search is the editor's own, which selects the first match
    // and shows it. The others go through the target and leave the
    // selection alone until the end (each change of it claims the desktop's
    // selection, a round trip to the display server); the view still
    // follows every match as the editor's own search moves it, so it ends
    // where a search of the editor's own for each match would leave it. No
    // edit is reported until the last (see EditBatch); every replacement
    // stays an undo step of its own.
    if (text.isEmpty() || !editor->findFirst(text, false, cs, false, false, true, 0, 0))
        return 0;
    // Scintilla works on bytes in the document's encoding, so both texts are converted the same
    // way. The search below needs the byte count: "ş" is one character but two bytes in UTF-8.
    const QByteArray find = editor->isUtf8() ? text.toUtf8() : text.toLatin1();
    const QByteArray with = editor->isUtf8() ? newText.toUtf8() : newText.toLatin1();
    auto show = [editor](long from, long to) {
        const long first = editor->SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(from));
        const long last = editor->SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(to));
        // A match may lie in folded lines; each line it touches is unfolded before the view
        // scrolls to it.
        for (long line = first; line <= last; ++line)
            editor->SendScintilla(Sci::SCI_ENSUREVISIBLEENFORCEPOLICY, static_cast<unsigned long>(line));
        // Where selecting the match would put the caret.
        editor->SendScintilla(Sci::SCI_SCROLLRANGE, static_cast<unsigned long>(to), to);
    };

    EditBatch batch(editor);
    int count = 0;
    // findFirst has left the first match as the target and its search flags set. The loop relies
    // on both: the first replacement needs no search of its own, and later searches keep the case
    // option without `cs` being passed again.
    long start = editor->SendScintilla(Sci::SCI_GETTARGETSTART);
    long inserted = 0;
    for (;;) {
        // The length -1 inserts the text up to a first NUL, as the editor's
        // own replacement does.
        inserted = editor->SendScintilla(Sci::SCI_REPLACETARGET, static_cast<unsigned long>(-1), with.constData());
        ++count;
        // Replacing "a" with "aa" in "a b a": the first pass has start 0 and inserted 2, so the
        // search goes on from 2 in "aa b a" and hits at 5. The second pass gives "aa b aa" with
        // from 7, equal to the length, and the loop ends with a count of 2.
        const long from = start + inserted;
        // Read anew in each pass, because a replacement of another size changes the document's
        // length.
        const long length = editor->SendScintilla(Sci::SCI_GETLENGTH);
        if (from >= length)
            break;
        editor->SendScintilla(Sci::SCI_SETTARGETRANGE, static_cast<unsigned long>(from), length);
        // A hit also makes the match the new target, which is what the next SCI_REPLACETARGET
        // overwrites.
        const long hit = editor->SendScintilla(Sci::SCI_SEARCHINTARGET, static_cast<unsigned long>(find.size()),
                                               find.constData());
        // `start` still belongs to the last replacement when the loop ends here, as it is moved
        // only after a hit; the final selection depends on that.
        if (hit < 0)
            break;
        show(hit, editor->SendScintilla(Sci::SCI_GETTARGETEND));
        start = hit;
    }
    // The last text inserted is selected with the caret at its end, as after
    // a replacement of the editor's own.
    editor->SendScintilla(Sci::SCI_SETSELECTIONSTART, static_cast<unsigned long>(start));
    // In the "a b a" example this selects positions 5 to 7, the second "aa".
    editor->SendScintilla(Sci::SCI_SETSELECTIONEND, static_cast<unsigned long>(start + inserted));
    batch.end(true);
    return count;
}

void FindReplaceDialog::messageBoxShow(int i, const QString &find_text, const QString &replace_text)
{
    if (i > 0) {
        // Put together by concatenation: the learner's texts may hold "%1" or
        // "{}", which must show as typed.
        const QString message = QString::number(i) + QStringLiteral(" Adet \"") + find_text +
                                QStringLiteral("\" İfadesi \"") + replace_text +
                                QStringLiteral("\" ile Değiştirildi.");
        CustomizeMessageBox_Ok(message, QMessageBox::Information);
    } else {
        CustomizeMessageBox_Ok(QStringLiteral("Değiştirilecek kelime bulunamadı."), QMessageBox::Critical);
    }
}

void FindReplaceDialog::onClose()
{
    // QWidget::destroy() frees the native window, not this object: its fields and connections last
    // until the dialog is deleted.
    destroy();
}
