/*
 * Builds the start page and turns clicks on it into calls on the main window. The constructor
 * reads the fonts, builds both panels, shows the page, fills the menu and then handles a file
 * named on the command line. Rows carry their data in Qt::UserRole: a menu code on the left, the
 * whole JSON record on the right, and the click handlers work from that data. When a choice
 * succeeds, handOver() swaps the page for the main window; otherwise the page stays up. Failures
 * are caught close to where they arise and printed, so one broken part does not stop the rest.
 */
#include "startpage.h"

#include "Components/MessageBox/messagebox.h"
#include "Components/StartPage/emptyrecent.h"
#include "Components/StartPage/uc_sp_menuitem.h"
#include "Components/StartPage/uc_sp_recentitem.h"
#include "kivra.h"
#include "textrules.h"
#include "ui/pictures.h"
#include "ui/screenfit.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

using json = nlohmann::ordered_json;
using uc_sp_recentitem::UcSpRecentItem;

namespace {

void printError(const std::exception &e)
{
    std::printf("error: %s\n", e.what());
    std::fflush(stdout);
}

// Runs one step of a click or a release and keeps its failure from crossing
// the event loop.
template <typename F>
void guarded(const char *operation, F &&step)
{
    // Only exceptions derived from std::exception are caught. The operation's name leads the
    // printed line, which tells the failed click apart from the "error:" lines of printError().
    try {
        step();
    } catch (const std::exception &e) {
        std::printf("%s: %s\n", operation, e.what());
        std::fflush(stdout);
    }
}

// The row data of a recent file: the record as the file holds it.
QVariant toVariant(const json &value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_boolean())
        return value.get<bool>();
    // Tested before is_number(), which is also true for integers; in the other order every integer
    // would become a double.
    if (value.is_number_integer())
        return QVariant::fromValue<qlonglong>(value.get<long long>());
    if (value.is_number())
        return value.get<double>();
    // Objects and arrays convert their members through this same function, so nesting is kept to
    // any depth. A JSON null matches no branch and ends as an invalid QVariant.
    if (value.is_object()) {
        QVariantMap map;
        for (auto it = value.begin(); it != value.end(); ++it)
            map.insert(QString::fromStdString(it.key()), toVariant(it.value()));
        return map;
    }
    if (value.is_array()) {
        QVariantList list;
        for (const auto &v : value)
            list << toVariant(v);
        return list;
    }
    return QVariant();
}

// Fetches a field that must be present and a text; anything else throws, and loadRecents() then
// stops filling the list. An empty text is accepted.
QString recordText(const json &record, const char *key)
{
    if (!record.is_object())
        throw std::runtime_error("a recent-file record is not an object");
    const auto it = record.find(key);
    if (it == record.end())
        throw std::runtime_error(std::string("a recent-file record holds no \"") + key + "\"");
    if (!it->is_string())
        throw std::runtime_error(std::string("the \"") + key + "\" of a recent-file record is not a text");
    return QString::fromStdString(it->get<std::string>());
}

} // namespace

// The dialog has no Qt parent, so the main window does not delete it. The window is held in a
// QPointer, which turns null if it is destroyed first; hence the null tests before each use.
StartPage::StartPage(kivra::MainWindow *parent, const std::optional<QStringList> &arguments)
    : QDialog(nullptr)
{
    try {
        c = std::make_unique<Configuration>();
    } catch (const std::exception &e) {
        printError(e);
    }
    // Without the settings the title keeps the built-in interface font.
    QString family = QStringLiteral("Segoe UI");
    int size = 10;
    // The family is assigned before the size is read, so if only the size fails, the configured
    // family is used with size 10.
    try {
        if (c) {
            family = c->getEditorFont();
            size = c->getEditorFontSize();
        }
    } catch (const std::exception &e) {
        printError(e);
    }
    font_editor.setFamily(family);
    // The title is six points larger than the editor text: the fallback of 10 gives 16. This must
    // be set before setupUi(), because rightPanelUI() copies the font into the label.
    font_editor.setPointSize(size + 6);
    font_editor.setWeight(75);
    mainWindow = parent;

    setupUi(this);
    show();
    // After the show, so that the geometry has its final size.
    center();
    // A failure here is printed under its own name and the command-line file is still tried.
    guarded("loadRightMenu", [this] { loadRightMenu(); });
    guarded("open", [&] { openCommandLineFile(arguments ? *arguments : QCoreApplication::arguments()); });
}

StartPage::~StartPage() = default;

void StartPage::setupUi(QDialog *startpage_container)
{
    startpage_container->setObjectName(QStringLiteral("StartPage"));
    // Changing window flags hides a window that is already visible, so this belongs before show().
    // The translucent background set next depends on the frameless flag on Windows.
    startpage_container->setWindowFlags(startpage_container->windowFlags() | Qt::FramelessWindowHint);
    startpage_container->setAttribute(Qt::WA_TranslucentBackground);
    startpage_container->setModal(false);

    container_widget = new QWidget(startpage_container);
    container_widget->setObjectName(QStringLiteral("CustomWidget"));
    // The dialog itself has no layout, so the container keeps this fixed place and size.
    // Everything else is arranged inside it.
    container_widget->setGeometry(0, 0, 1004, 660);
    gridLayout = new QGridLayout(container_widget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    pnl_content = new QFrame(container_widget);
    pnl_content->setObjectName(QStringLiteral("pnlContent"));
    pnl_content->setFrameShape(QFrame::StyledPanel);
    pnl_content->setFrameShadow(QFrame::Raised);
    pnl_content->setStyleSheet(QStringLiteral("QFrame{background-color: transparent;}"));
    horizontalLayout = new QHBoxLayout(pnl_content);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    pnl_left = new QFrame(pnl_content);
    pnl_left->setObjectName(QStringLiteral("pnl_left"));
    pnl_left->setStyleSheet(QStringLiteral("QFrame{background-color: transparent; border-radius: 10px;}"));
    pnl_left->setFrameShape(QFrame::StyledPanel);
    pnl_left->setFrameShadow(QFrame::Raised);
    leftPanelUI(pnl_left);

    pnl_right = new QFrame(pnl_content);
    pnl_right->setObjectName(QStringLiteral("pnl_right"));
    pnl_right->setStyleSheet(QStringLiteral("QFrame{background-color: white; border-radius: 10px;}"));
    pnl_right->setFrameShape(QFrame::StyledPanel);
    pnl_right->setFrameShadow(QFrame::Raised);
    rightPanelUI(pnl_right);

    horizontalLayout->addWidget(pnl_left);
    horizontalLayout->addWidget(pnl_right);
    gridLayout->addWidget(pnl_content, 1, 0, 1, 1);

    // Comes last because it writes to lbl_title_recent, which rightPanelUI() creates.
    retranslateUi(container_widget);
}

void StartPage::leftPanelUI(QFrame *panel)
{
    leftVLayout = new QVBoxLayout(panel);
    leftVLayout->setAlignment(Qt::AlignCenter);
    leftVLayout->setSpacing(5);
    // The top margin of 35 leaves room for the close button, which is 30 high and lies outside
    // this layout.
    leftVLayout->setContentsMargins(20, 35, 20, 0);

    headFrame = new QFrame();
    headFrame->setFrameShape(QFrame::StyledPanel);
    headFrame->setFrameShadow(QFrame::Raised);
    headFrame->setMinimumSize(380, 150);
    headFrame->setMaximumSize(380, 150);
    auto *headHLayout = new QHBoxLayout(headFrame);
    headHLayout->setContentsMargins(20, 0, 0, 0);
    head_lbl_image = new QLabel(headFrame);
    head_lbl_image->setObjectName(QStringLiteral("lblImageMenu"));
    head_lbl_image->setPixmap(pictures::pixmap(QStringLiteral(":/icon/images/startLogo.png")));
    head_lbl_image->setScaledContents(true);
    head_lbl_image->setAlignment(Qt::AlignLeft);
    headHLayout->addWidget(head_lbl_image);

    lwFrame = new QFrame();
    lwFrame->setFrameShape(QFrame::StyledPanel);
    lwFrame->setFrameShadow(QFrame::Raised);
    lwFrame->setContentsMargins(25, 0, 25, 0);
    auto *lwLayout = new QHBoxLayout(lwFrame);
    // Left empty here; loadRightMenu() adds the rows once the page is shown.
    lw_menu = new QListWidget();
    lw_menu->setObjectName(QStringLiteral("lwMenu"));
    QSizePolicy menuPolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    menuPolicy.setHorizontalStretch(0);
    menuPolicy.setVerticalStretch(0);
    menuPolicy.setHeightForWidth(lw_menu->sizePolicy().hasHeightForWidth());
    lw_menu->setSizePolicy(menuPolicy);
    lw_menu->setStyleSheet(QStringLiteral("QListWidget::item:hover {background-color:rgb(133,158,175);}"));
    lw_menu->setSelectionMode(QAbstractItemView::NoSelection);
    connect(lw_menu, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { guarded("onClickMenuItem", [&] { onClickMenuItem(item); }); });
    lwLayout->addWidget(lw_menu);

    helpItem = std::make_unique<StartMenuModel>(QStringLiteral("Yardım"), QStringLiteral("KiVra Yardım"),
                                                QStringLiteral(":/icon/images/help.png"), QStringLiteral("help"));
    try {
        btnHelp = new UcSpMenuItem(panel);
        btnHelp->setValue(helpItem->MenuName, helpItem->MenuDesc, helpItem->MenuIcon);
        btnHelp->frame->setStyleSheet(
            QStringLiteral("QFrame::hover {background-color:rgb(133,158,175); border-radius : 0px;}"));
        btnHelp->setContentsMargins(260, 0, 0, 0);
        // UcSpMenuItem offers no click signal, so the page watches the item's frame and treats a
        // mouse release on it as the click; see eventFilter().
        btnHelp->frame->installEventFilter(this);
    } catch (const std::exception &e) {
        printError(e);
        // The null pointer keeps the entry out of the layout below and makes eventFilter() ignore
        // it.
        btnHelp = nullptr;
    }

    leftVLayout->addWidget(headFrame);
    leftVLayout->addWidget(lwFrame);
    if (btnHelp)
        leftVLayout->addWidget(btnHelp);

    closePushButton = new QPushButton(panel);
    closePushButton->setObjectName(QStringLiteral("closeButtonStartPage"));
    // Stays empty when the settings are missing or the read throws, and the button then shows "X"
    // as on any system other than "windows".
    QString system;
    try {
        if (c)
            system = c->getSystem();
    } catch (const std::exception &e) {
        printError(e);
    }
    closePushButton->setText(system == QLatin1String("windows") ? QStringLiteral("r") : QStringLiteral("X"));
    closePushButton->setMinimumSize(30, 30);
    closePushButton->setMaximumSize(30, 30);
    // A dialog's first button takes Enter; Enter must not end the program.
    closePushButton->setAutoDefault(false);
    connect(closePushButton, &QPushButton::clicked, this, &QDialog::accept);
}

void StartPage::rightPanelUI(QFrame *panel)
{
    lbl_title_recent = new QLabel();
    lbl_title_recent->setObjectName(QStringLiteral("lblTitleRecent"));
    lbl_title_recent->setFont(font_editor);
    lbl_title_recent->setContentsMargins(10, 10, 10, 10);

    lw_recent = new QListWidget();
    lw_recent->setObjectName(QStringLiteral("lwRecent"));
    lw_recent->setMinimumWidth(480);
    QSizePolicy recentPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    recentPolicy.setHorizontalStretch(0);
    recentPolicy.setVerticalStretch(0);
    recentPolicy.setHeightForWidth(lw_recent->sizePolicy().hasHeightForWidth());
    lw_recent->setSizePolicy(recentPolicy);
    lw_recent->setFrameShape(QFrame::NoFrame);
    lw_recent->setStyleSheet(QStringLiteral("QListWidget::item:hover {background-color:rgb(230,238,255);}"));
    lw_recent->setSelectionMode(QAbstractItemView::NoSelection);
    connect(lw_recent, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { guarded("onClickRecentItem", [&] { onClickRecentItem(item); }); });

    try {
        // The constructor throws when the settings lack the list's path. The pointer then stays
        // null, so removal does nothing and loadRecents() cannot create a missing list file.
        rm = std::make_unique<RecentManager>();
    } catch (const std::exception &e) {
        printError(e);
    }
    // The list widget and the manager must exist by now, and the rows must be in before the count
    // below decides what the panel shows.
    loadRecents();

    rightVLayout = new QVBoxLayout(panel);
    // Decided once, while the panel is built. A later loadRecents() changes the rows of lw_recent
    // but does not come back to this choice.
    if (lw_recent->count() == 0) {
        try {
            emptyrecent = new UcEmptyRecent(panel);
            rightVLayout->addWidget(emptyrecent);
        } catch (const std::exception &e) {
            printError(e);
        }
        // Kept with the page, never shown.
        lbl_title_recent->setParent(panel);
        lw_recent->setParent(panel);
        lbl_title_recent->hide();
        lw_recent->hide();
    } else {
        rightVLayout->addWidget(lbl_title_recent);
        rightVLayout->addWidget(lw_recent);
        // Stretch factors apply to items already in the layout, so they follow the two addWidget()
        // calls. Index 1, the list, takes the spare height and index 0, the title, keeps its own.
        rightVLayout->setStretch(1, 2);
        rightVLayout->setStretch(0, 0);
        rightVLayout->setSpacing(10);
    }
}

void StartPage::retranslateUi(QWidget *)
{
    setWindowTitle(QCoreApplication::translate("StartPage", "KiVra Kod Editörü"));
    setWindowIcon(pictures::windowIcon(QStringLiteral(":/icon/images/headerLogo1.png")));
    // Runs whether or not there are recent files, which is why the title label is created even
    // when the placeholder is shown instead.
    lbl_title_recent->setText(QCoreApplication::translate("StartPage", "Son Kullanılan Dosyalar"));
}

// Rebuilds the rows from the file. It runs while the panel is built and again after a record was
// removed, and it catches its own failures, so callers learn the outcome only from the rows.
void StartPage::loadRecents()
{
    // The first-run reset stands apart: when it fails, the list is not filled.
    try {
        if (rm)
            rm->removeAllItemNotExist();
    } catch (const std::exception &e) {
        printError(e);
        // An invalid index leaves no row current. The rows themselves are untouched on this path,
        // since clear() has not run yet.
        lw_recent->setCurrentIndex(QModelIndex());
        return;
    }
    try {
        lw_recent->clear();
        // Settings are read afresh, so a path changed since the page was built is followed. If
        // this throws, the assignment does not happen and c keeps its earlier object.
        c = std::make_unique<Configuration>();
        const QString path = Configuration::getHomeDir() + c->getJsonPath(QStringLiteral("recentJson"));
        if (!QFileInfo::exists(path)) {
            if (!rm)
                throw std::runtime_error("no recent-file list");
            // A missing file becomes an empty list, which then reads back normally and gives no
            // rows.
            rm->createRecentJson();
        }
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(QStringLiteral("%1: %2").arg(path, f.errorString()).toStdString());
        const QByteArray bytes = f.readAll();
        const json doc = textrules::parseJson(bytes);
        if (!doc.is_object() || !doc.contains("files") || !doc["files"].is_array())
            throw std::runtime_error("the recent-file list holds no \"files\" list");
        for (const json &record : doc["files"]) {
            // The three texts are fetched before any widget is made, so a bad record leaves
            // nothing half built. It does end the loop: if the second of three records is bad,
            // only the first is shown.
            const QString filename = recordText(record, "filename");
            const QString filepath = recordText(record, "filepath");
            const QString opendate = recordText(record, "opendate");
            auto *itemWidget = new UcSpRecentItem(this);
            itemWidget->setValue(filename, filepath, opendate);
            auto *row = new QListWidgetItem();
            // onClickRecentItem() later takes "filepath" out of this map, so a click does not
            // depend on what the row displays.
            row->setData(Qt::UserRole, toVariant(record));
            // The list sizes a row by the item's hint and not by the widget placed on it, so the
            // hint is copied over.
            row->setSizeHint(itemWidget->sizeHint());
            lw_recent->addItem(row);
            // Only works once the item is in the list, so addItem() comes first. The list takes
            // ownership of the widget, and clear() removes both.
            lw_recent->setItemWidget(row, itemWidget);
        }
    } catch (const std::exception &e) {
        printError(e);
    }
    lw_recent->setCurrentIndex(QModelIndex());
}

// Fills lw_menu, the list in the left panel, with one row per entry of the manager. The manager is
// temporary, so the row keeps its own copy of the code.
void StartPage::loadRightMenu()
{
    const StartMenuManager manager;
    for (const StartMenuModel &entry : manager.menus) {
        auto *row = new QListWidgetItem();
        row->setData(Qt::UserRole, entry.MenuCode);
        UcSpMenuItem *itemWidget = nullptr;
        try {
            // If this constructor throws, itemWidget stays null and the two steps that need it
            // below are skipped. The code is already stored on the row, so clicking it still
            // works.
            itemWidget = new UcSpMenuItem(this);
            itemWidget->setValue(entry.MenuName, entry.MenuDesc, entry.MenuIcon);
        } catch (const std::exception &e) {
            // The entry stays usable as a row with its bare title.
            printError(e);
            row->setText(entry.MenuName);
        }
        if (itemWidget)
            row->setSizeHint(itemWidget->sizeHint());
        lw_menu->addItem(row);
        if (itemWidget)
            lw_menu->setItemWidget(row, itemWidget);
    }
    lw_menu->setCurrentIndex(QModelIndex());
}

void StartPage::onClickRecentItem(QListWidgetItem *item)
{
    // Kept in a member because removeItemClick() takes no argument and runs from the answer to the
    // question below. A record without a usable path gives an empty text, which is treated like a
    // missing file.
    removeItemPath = item->data(Qt::UserRole).toMap().value(QStringLiteral("filepath")).toString();
    if (!removeItemPath.isEmpty() && QFileInfo::exists(removeItemPath)) {
        if (mainWindow)
            mainWindow->open(1, removeItemPath);
        handOver();
        return;
    }
    // The answer's removal reloads the list, so `item` is gone afterwards.
    CustomizeMessageBox_Yes_No(
        QStringLiteral("<b>Dosya bulunamadı </br><b>Son kullanılan dosyalar listesinden çıkarmak ister misiniz ?"),
        [this] { removeItemClick(); });
}

void StartPage::removeItemClick()
{
    // The list is reloaded only when the file was really rewritten. On failure removeItem() has
    // already told the user, and the rows stay as they are.
    if (rm && rm->removeItem(removeItemPath))
        loadRecents();
}

// Whether the page gives way depends on the entry: "new" and "skip" always hand over, while
// "example" and "open" do so only when the main window reports success. A cancelled or refused
// command therefore leaves the user on the start page.
void StartPage::onClickMenuItem(QListWidgetItem *item)
{
    const QString code = item->data(Qt::UserRole).toString();
    if (code == QLatin1String("example")) {
        if (mainWindow && mainWindow->saveAsExample())
            handOver();
    } else if (code == QLatin1String("new")) {
        if (mainWindow)
            mainWindow->new_();
        handOver();
    } else if (code == QLatin1String("open")) {
        // None when the command refused to run (an exam is on).
        const std::optional<bool> opened =
            mainWindow ? mainWindow->open(std::nullopt, Configuration::getHomeDir()) : std::nullopt;
        // An empty result and false are handled alike: the page stays.
        if (opened.value_or(false))
            handOver();
    } else if (code == QLatin1String("skip")) {
        handOver();
    }
}

void StartPage::onClickHelp()
{
    // There is no handOver() here, so the start page remains in place while help is shown.
    if (mainWindow)
        mainWindow->showHelp();
}

void StartPage::center()
{
    screenfit::centre(this);
}

bool StartPage::eventFilter(QObject *watched, QEvent *event)
{
    // The null test comes first because btnHelp->frame is read next. A release of any mouse button
    // counts. Returning true ends the event here, while other events of the frame go on to the
    // default handling.
    if (btnHelp && watched == btnHelp->frame && event->type() == QEvent::MouseButtonRelease) {
        guarded("onClickHelp", [this] { onClickHelp(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void StartPage::handOver()
{
    // The main window appears before the page hides, so there is no moment without a visible
    // window. Without a main window the page is only hidden.
    if (mainWindow)
        mainWindow->show();
    hide();
}

void StartPage::openCommandLineFile(const QStringList &arguments)
{
    // Entry 0 is the program's own name, so a list of one means no file was given. Entries after
    // index 1 are ignored.
    if (arguments.size() < 2)
        return;
    const QString given = arguments.at(1);
    // Made absolute against the working folder (the learner's home, which
    // the main window has made current), so that the tab, the recent list
    // and every later change of folder all name the same file.
    const QString path = given.isEmpty() ? QString() : QDir::current().absoluteFilePath(given);
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        if (mainWindow)
            mainWindow->open(1, path);
        handOver();
    } else {
        // No handOver() on this branch: after the message the user can still choose from the start
        // page.
        CustomizeMessageBox_Ok(QStringLiteral("Dosya bulunamadı"), QMessageBox::Warning);
    }
}
