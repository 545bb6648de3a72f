#include "toolbar.h"

#include "kivra.h"
#include "tabmenu.h"

#include <QHBoxLayout>
#include <QToolBar>
#include <functional>

namespace toolbar {

QAction::QAction(kivra::MainWindow *m, const QString &text, QObject *parent) : ::QAction(text, parent), main(m)
{
    setToolTip(text);
    connect(this, &::QAction::triggered, this, [this] {
        if (this->text() != QStringLiteral("Aç"))
            main->log_messenger(QStringLiteral("Eylem: ") + this->text());
    });
}

namespace {
QToolBar *pageBar(QWidget *page)
{
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(4, 0, 4, 0);
    auto *bar = new QToolBar(page);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(bar);
    layout->addStretch(1);
    return bar;
}
} // namespace

ToolBar::ToolBar(kivra::MainWindow *parent, TabMenu *m) : QObject(parent), mainWindow(parent), menu(m)
{
    fileBar = pageBar(menu->tabDosya);
    settingsBar = pageBar(menu->tabAyarlar);
    cloudBar = pageBar(menu->tabBulut);
    helpBar = pageBar(menu->tabYardim);

    kivra::MainWindow *w = mainWindow;
    auto make = [this, w](QToolBar *bar, const QString &text, const QKeySequence &key,
                          std::function<void()> command) {
        auto *a = new QAction(w, text, bar);
        if (!key.isEmpty())
            a->setShortcut(key);
        connect(a, &::QAction::triggered, w, std::move(command));
        bar->addAction(a);
        return a;
    };
    newAction = make(fileBar, QStringLiteral("Yeni"), QKeySequence(QStringLiteral("Ctrl+N")), [w] { w->new_(); });
    openAction = make(fileBar, QStringLiteral("Aç"), QKeySequence(QStringLiteral("Ctrl+O")), [w] { w->open(); });
    saveAction = make(fileBar, QStringLiteral("Kaydet"), QKeySequence(QStringLiteral("Ctrl+S")), [w] { w->save(); });
    saveAsAction = make(fileBar, QStringLiteral("Farklı Kaydet"), QKeySequence(), [w] { w->saveAs(); });
    printAction = make(fileBar, QStringLiteral("Yazdır"), QKeySequence(QStringLiteral("Ctrl+P")), [w] { w->onPrint(); });
    closeAction = make(fileBar, QStringLiteral("Kapat"), QKeySequence(QStringLiteral("Ctrl+W")), [w] { w->close(); });
    mainWindow->addAction(closeAction); // live on every page
    fileBar->addSeparator();
    undoAction = make(fileBar, QStringLiteral("Geri Al"), QKeySequence(QStringLiteral("Ctrl+Z")), [w] { w->undo(); });
    redoAction = make(fileBar, QStringLiteral("İleri Al"), QKeySequence(QStringLiteral("Ctrl+Shift+Z")), [w] { w->redo(); });
    zoomInAction = make(fileBar, QStringLiteral("Yakınlaştır"), QKeySequence(QStringLiteral("Ctrl++")), [w] { w->zoomIn(); });
    zoomOutAction = make(fileBar, QStringLiteral("Uzaklaştır"), QKeySequence(QStringLiteral("Ctrl+-")), [w] { w->zoomOut(); });
    fileBar->addSeparator();
    interpreterAction = make(fileBar, QStringLiteral("Yorumlayıcı"), QKeySequence(Qt::Key_F10), [w] { w->interpreter(); });
    findAction = make(fileBar, QStringLiteral("Bul"), QKeySequence(QStringLiteral("Ctrl+F")), [w] { w->onSearch(); });
    helpAction = make(helpBar, QStringLiteral("Yardım"), QKeySequence(Qt::Key_F1), [w] { w->showHelp(); });
    fileActions = {saveAction, saveAsAction, printAction, undoAction, redoAction,
                   zoomInAction, zoomOutAction, interpreterAction, findAction};
}

void ToolBar::changeToolbarButtonActive(bool activeState)
{
    for (QAction *a : fileActions)
        a->setEnabled(activeState);
}

} // namespace toolbar
