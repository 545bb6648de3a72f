#include "toolbar.h"

#include "kivra.h"
#include "tabmenu.h"
#include "ui/pictures.h"

#include <QIcon>
#include <QTabWidget>
#include <QToolBar>
#include <cstdio>
#include <exception>

namespace toolbar {

namespace {
// The size the ribbon shows its pictures at.
const QSize kIconSize(50, 50);
} // namespace

// ==================================================================== QAction

QAction::QAction(const QIcon &a, const QString &b, QObject *parent) : ::QAction(a, b, parent)
{
    // The toolkit's own tool tip drops "&" ("Bul & Değiştir"): the text is
    // the tool tip as it is.
    setToolTip(b);
    // Made first, so on every trigger the record is written before the
    // command connected later runs.
    connect(this, &::QAction::triggered, this, [this] { log_action(); });
}

void QAction::log_action(const QString &)
{
    const QString t = text();
    if (t == QStringLiteral("Aç"))
        return;
    auto *holder = qobject_cast<ToolBar *>(QObject::parent());
    if (!holder || !holder->parent)
        return;
    // Records describe the current editor: without an editor tab there is
    // nothing to record.
    const QTabWidget *tabs = holder->parent->hostNotebook();
    if (!tabs || !tabs->currentWidget())
        return;
    try {
        holder->parent->log_messenger(QStringLiteral("Eylem: ") + t);
    } catch (const std::exception &e) {
        std::printf("log_action: %s\n", e.what());
        std::fflush(stdout);
    }
}

// ==================================================================== ToolBar

ToolBar::ToolBar(kivra::MainWindow *parent_, TabMenu *menu) : QWidget(parent_), parent(parent_), tabMenu(menu)
{
    // A child of the main window in no layout: it shows nothing, yet must be
    // visible with the window for the close shortcut it holds. It lies over
    // the header's corner (the logo), so it lets every mouse event through.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    CreateToolBar();
    tabMenu->AddAllToolBar(toolbarFile, toolbarSettings, toolbarCloud, toolbarHelp);
}

QToolBar *ToolBar::makeToolBar(const QString &objectName)
{
    auto *bar = new QToolBar;
    bar->setStyleSheet(QStringLiteral("QToolButton::hover {background-color: #6b899f};"));
    // The icon size first: setting it lets the toolbar shrink to its
    // buttons again, which would undo a fixed height set before it.
    bar->setIconSize(kIconSize);
    bar->setFixedHeight(50);
    bar->setObjectName(objectName);
    bar->setMovable(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    return bar;
}

void ToolBar::CreateToolBar()
{
    toolbarFile = makeToolBar(QStringLiteral("toolbar"));
    CreateFileActions();
    toolbarSettings = makeToolBar(QStringLiteral("toolbarSettings"));
    CreateSettingsActions();
    toolbarCloud = makeToolBar(QStringLiteral("toolbarCloud"));
    CreateCloudActions();
    toolbarHelp = makeToolBar(QStringLiteral("toolbarHelp"));
    CreateHelpActions();
}

QAction *ToolBar::makeAction(const QString &icon, const QString &text)
{
    // Kept at the size the ribbon shows: the pictures are drawn at 512 pixels.
    return new QAction(icon.isEmpty() ? QIcon() : pictures::shownIcon(QStringLiteral(":/icon/images/") + icon, {kIconSize}),
                       text, this);
}

void ToolBar::bind(QAction *action, const char *shortcut, std::function<void()> command)
{
    if (shortcut)
        action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    // Nothing may leave a slot into the event loop: a command that fails
    // past its own handling is reported here.
    connect(action, &::QAction::triggered, parent, [action, command = std::move(command)] {
        try {
            command();
        } catch (const std::exception &e) {
            std::printf("%s: %s\n", action->text().toUtf8().constData(), e.what());
            std::fflush(stdout);
        }
    });
}

void ToolBar::CreateFileActions()
{
    newAction = makeAction(QStringLiteral("addfile.png"), QStringLiteral("Yeni"));
    openAction = makeAction(QStringLiteral("openfile.png"), QStringLiteral("Aç"));
    historyAction = makeAction(QStringLiteral("history.png"), QStringLiteral("Son Kullanılan Dosyalar"));
    saveAction = makeAction(QStringLiteral("savefile.png"), QStringLiteral("Kaydet"));
    saveAsAction = makeAction(QStringLiteral("save_as.png"), QStringLiteral("Farklı Kaydet"));
    printAction = makeAction(QStringLiteral("printicon.png"), QStringLiteral("Yazdır"));
    undoAction = makeAction(QStringLiteral("undo_i.png"), QStringLiteral("Geri Al"));
    redoAction = makeAction(QStringLiteral("redo_i.png"), QStringLiteral("İleri Al"));
    zoomInAction = makeAction(QStringLiteral("zoom_in.png"), QStringLiteral("Yakınlaştır"));
    zoomOutAction = makeAction(QStringLiteral("zoom_out.png"), QStringLiteral("Uzaklaştır"));
    findAction = makeAction(QStringLiteral("search.png"), QStringLiteral("Bul & Değiştir"));
    interpreterAction = makeAction(QStringLiteral("pythonstart.png"), QStringLiteral("Python Yorumlayıcıyı Başlat"));
    closeAction = makeAction(QString(), QStringLiteral("Kapat"));

    kivra::MainWindow *w = parent;
    bind(newAction, "Ctrl+N", [w] { w->new_(); });
    // The trigger's Boolean means "no starter": the open command asks for
    // the file itself.
    bind(openAction, "Ctrl+O", [w] { w->open(); });
    bind(historyAction, "Ctrl+H", [w] { w->history(); });
    // Save and save as report whether the text reached its file; the
    // ribbon has no use for the answer.
    bind(saveAction, "Ctrl+S", [w] { w->save(); });
    bind(saveAsAction, "Ctrl+Shift+S", [w] { w->saveAs(); });
    bind(printAction, "Ctrl+P", [w] { w->onPrint(); });
    bind(undoAction, "Ctrl+Z", [w] { w->undo(); });
    bind(redoAction, "Ctrl+Shift+Z", [w] { w->redo(); });
    bind(zoomInAction, "Ctrl++", [w] { w->zoomIn(); });
    bind(zoomOutAction, "Ctrl+-", [w] { w->zoomOut(); });
    bind(findAction, "Ctrl+F", [w] { w->onSearch(); });
    bind(interpreterAction, "F10", [w] { w->interpreter(); });
    bind(closeAction, "Ctrl+W", [w] { w->close(); });

    for (QAction *a : {newAction, openAction, historyAction, saveAction, saveAsAction, printAction, undoAction,
                       redoAction, zoomInAction, zoomOutAction, findAction, interpreterAction})
        toolbarFile->addAction(a);
    addAction(closeAction);
}

void ToolBar::CreateSettingsActions()
{
    settingsAction = makeAction(QStringLiteral("settings_i.png"), QStringLiteral("Ayarlar"));
    packageAction = makeAction(QStringLiteral("package.png"), QStringLiteral("Paket Yöneticisi"));
    kivra::MainWindow *w = parent;
    bind(settingsAction, "F9", [w] { w->showSettings(); });
    bind(packageAction, "F8", [w] { w->showPackage(); });
    toolbarSettings->addAction(settingsAction);
    toolbarSettings->addAction(packageAction);
}

void ToolBar::CreateCloudActions()
{
    sendCloud = makeAction(QStringLiteral("sendCloud.png"), QStringLiteral("Buluta Gönder"));
    installCloud = makeAction(QStringLiteral("installCloud.png"), QStringLiteral("Buluttan İndir"));
    sendTeacher = makeAction(QStringLiteral("sendTeacher.png"), QStringLiteral("Öğretmene Gönder"));
    kivraBox = makeAction(QStringLiteral("kivraBox.png"), QStringLiteral("Kivra Kutu"));
    kivra::MainWindow *w = parent;
    bind(sendCloud, nullptr, [w] { w->sendCloud(); });
    bind(installCloud, nullptr, [w] { w->installCloud(); });
    bind(sendTeacher, nullptr, [w] { w->sendTeacher(); });
    bind(kivraBox, nullptr, [w] { w->kivraBox(); });
    for (QAction *a : {sendCloud, installCloud, sendTeacher, kivraBox})
        toolbarCloud->addAction(a);
}

void ToolBar::CreateHelpActions()
{
    licenseAction = makeAction(QStringLiteral("license.png"), QStringLiteral("Kivra Hakkında"));
    helpAction = makeAction(QStringLiteral("help.png"), QStringLiteral("Yardım"));
    kivra::MainWindow *w = parent;
    bind(licenseAction, "F2", [w] { w->showLicense(); });
    // F1 is the help guide on the "Yardım" page only; the main window binds
    // no F1 of its own.
    bind(helpAction, "F1", [w] { w->showHelp(); });
    toolbarHelp->addAction(licenseAction);
    toolbarHelp->addAction(helpAction);
}

void ToolBar::changeToolbarButtonActive(bool activeState)
{
    for (QAction *a : {saveAction, saveAsAction, printAction, undoAction, redoAction, zoomInAction, zoomOutAction,
                       interpreterAction, findAction})
        a->setEnabled(activeState);
}

} // namespace toolbar
