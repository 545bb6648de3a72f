/*
 * Keeps the main window in step with edits: a text change stars the current tab's title, and a key
 * release rebuilds the code view from the whole text. Both handlers reach the window through the
 * parent given to the constructor and do nothing when that is not a MainWindow.
 */
#include "kivra_editorbase.h"

#include "codeview.h"
#include "kivra.h"
#include "tabwidget.h"

#include <QStatusBar>

namespace kivra {

EditorBase::EditorBase(QWidget *parent)
    : QsciScintilla(parent), c(std::make_unique<Configuration>()), mainWindow(parent)
{
    setUtf8(true);
    connect(this, &QsciScintilla::textChanged, this, &EditorBase::onTextChanged);
}

void EditorBase::onTextChanged()
{
    auto *w = qobject_cast<MainWindow *>(mainWindow);
    if (!w || !w->notebook)
        return;
    tabwidget::TabWidget *tabs = w->notebook;
    const int i = tabs->currentIndex();
    if (i < 0)
        return;
    const QString title = tabs->tabText(i);
    // One star is enough: "a.py*" stays as it is. Otherwise "/home/a.py" gives "a.py*", and an
    // unsaved text keeps its title plus the star.
    if (!title.contains(QLatin1Char('*'))) {
        if (!filename.isEmpty())
            tabs->setTabText(i, filename.mid(filename.lastIndexOf(QLatin1Char('/')) + 1) + QLatin1Char('*'));
        else
            tabs->setTabText(i, title + QLatin1Char('*'));
    }
    if (debugging && w->statusBar)
        w->statusBar->showMessage(QStringLiteral("Kod Editördeki  satırları silerseniz veya değiştirirseniz Kod "
                                                 "Ekranını güncellemeyi unutmayın!"),
                                  3000);
}

void EditorBase::keyReleaseEvent(QKeyEvent *event)
{
    QsciScintilla::keyReleaseEvent(event);
    auto *w = qobject_cast<MainWindow *>(mainWindow);
    if (w && w->codeView)
        w->codeView->updateCodeView(w->codeView->makeDictForCodeView(text()));
}

} // namespace kivra
