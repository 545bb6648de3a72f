#include "tabwidget.h"

#include "Components/MessageBox/messagebox.h"
#include "codeview.h"
#include "kivra.h"

#include <QTabBar>

namespace tabwidget {

TabWidget::TabWidget(kivra::MainWindow *parent) : QTabWidget(nullptr), mainWindow(parent)
{
    mainWindow->setObjectName(QStringLiteral("tabWidgetMainWindow"));
    tabBar()->setObjectName(QStringLiteral("tabWidgetTabBar"));
    c = std::make_unique<Configuration>();
    font = QFont(c->getEditorFont(), c->getEditorFontSize());
    tabBar()->setFont(font);
    setMovable(true);
    setTabsClosable(true);
    connect(this, &QTabWidget::tabCloseRequested, this, &TabWidget::closeTab);
    connect(this, &QTabWidget::currentChanged, this, &TabWidget::changeTab);
    textPad = nullptr;
    codeView = nullptr;
}

void TabWidget::newTab(kivra::CodeEditor *editor, CodeView *)
{
    if (!editor)
        return;
    if (editor->filename.isNull()) {
        addTab(editor, QStringLiteral("Program*"));
        return;
    }
    const QString name = editor->filename.mid(editor->filename.lastIndexOf(QLatin1Char('/')) + 1);
    addTab(editor, name);
    setTabToolTip(count() - 1, editor->filename);
    codeView = mainWindow->codeView;
}

kivra::CodeEditor *TabWidget::editorAt(int i) const
{
    return qobject_cast<kivra::CodeEditor *>(widget(i));
}

void TabWidget::removeAt(int i)
{
    kivra::CodeEditor *editor = editorAt(i);
    if (i < 0 || i >= count())
        return;
    removeTab(i); // the editor lives on
    emit tabRemoved(editor);
}

void TabWidget::closeTab(int i)
{
    emit closingTab();
    if (currentIndex() != i && i >= 0 && i < count())
        setCurrentIndex(i);
    if (tabText(i).contains(QLatin1Char('*'))) {
        index = i;
        // Only "Hayır" throws the changes away: Escape and the box's own
        // close leave the tab open with its text, as a failed save does.
        CustomizeMessageBox_Yes_No(QStringLiteral("Dosya Kaydedilmedi<br><br>Şimdi Kaydet ?"),
                                   [this] { saveYesClick(); }, [this] { saveNoClick(); }, Qt::AutoText,
                                   BoxEscape::StepsBack);
    } else {
        removeAt(i);
    }
    if (currentIndex() == -1) {
        mainWindow->setWindowTitle(QStringLiteral("KiVra Kod Editörü"));
        mainWindow->changeToolbarButtonActive(false);
    }
}

void TabWidget::saveYesClick()
{
    // The tab goes only once its text has reached the file: a cancelled
    // save-as or a failed write keeps it open.
    if (mainWindow->save())
        removeAt(index);
}

void TabWidget::saveNoClick()
{
    removeAt(index);
}

void TabWidget::changeTab(int)
{
    if (count() - 1 >= 0) {
        textPad = getCurrentTextPad();
        const QString text = textPad ? textPad->text() : QString();
        if (!codeView)
            codeView = mainWindow->codeView;
        refreshCodeView(text);
    } else {
        // The last tab has gone, and with it the current editor. Its text
        // was kept or thrown away by the learner's answer: no command may
        // save, send, run or change it afterwards, so neither the container
        // nor the main window goes on naming it.
        textPad = nullptr;
        mainWindow->textPad = nullptr;
    }
    if (textPad)
        mainWindow->refresh(textPad);
}

void TabWidget::refreshCodeView(const QString &text)
{
    if (text.isEmpty() || !codeView)
        return;
    codeView->updateCodeView(codeView->makeDictForCodeView(text));
}

kivra::CodeEditor *TabWidget::getCurrentTextPad() const
{
    return qobject_cast<kivra::CodeEditor *>(currentWidget());
}

} // namespace tabwidget
