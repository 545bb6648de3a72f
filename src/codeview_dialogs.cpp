// The result dialogs that the outline opens for the current editor: the
// dead-code list and the style list of the code checks.
#include "codeview.h"
#include "dialog_results.h"
#include "kivra.h"
#include "tabwidget.h"

#include <QPointer>

namespace {
// Saves the dialog's own editor (made current first, since the save command
// saves the current one); its file name afterwards, or a null text when its
// tab is gone.
dialog::SaveEditor saverFor(kivra::MainWindow *w, kivra::CodeEditor *textPad)
{
    QPointer<kivra::MainWindow> window(w);
    QPointer<kivra::CodeEditor> editor(textPad);
    return [window, editor]() -> QString {
        if (!window || !editor || !window->notebook)
            return QString();
        const int i = window->notebook->indexOf(editor);
        if (i < 0)
            return QString();
        if (window->notebook->currentIndex() != i)
            window->notebook->setCurrentIndex(i);
        window->save();
        return editor ? editor->filename : QString();
    };
}
} // namespace

QDialog *CodeView::createDeadCodeDialog(kivra::CodeEditor *textPad)
{
    return new dialog::FindDeadCodeDialog(textPad, textPad->filename, pos(), saverFor(mainWindow, textPad));
}

QDialog *CodeView::createStyleCheckDialog(kivra::CodeEditor *textPad)
{
    return new dialog::PyCodeCheckerDialog(textPad, textPad->filename, pos(), saverFor(mainWindow, textPad));
}
