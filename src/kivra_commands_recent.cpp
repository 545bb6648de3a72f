// The main window's recent-file popup: the ribbon's history action builds it
// next to the window's corner, fills it from the recent-files file and runs
// it; a row opens its file, a row whose file is gone offers to drop it.
#include "Components/MessageBox/messagebox.h"
#include "Components/StartPage/emptyrecent.h"
#include "Components/StartPage/recentmanager.h"
#include "Components/TopMenu/uc_sp_recentitem.h"
#include "kivra.h"
#include "kivra_commands.h"
#include "textrules.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <cstdio>
#include <stdexcept>

namespace kivra {

namespace {
void printError(const char *what)
{
    std::printf("error: %s\n", what);
    std::fflush(stdout);
}

// A missing key and a value of another type both throw; loadRecents catches this and ends its
// reading there.
QString textField(const nlohmann::ordered_json &record, const char *key)
{
    const auto it = record.find(key);
    if (it == record.end())
        throw std::runtime_error(std::string("kayıtta '") + key + "' yok");
    if (!it->is_string())
        throw std::runtime_error(std::string("kayıttaki '") + key + "' bir metin değil");
    return QString::fromStdString(it->get<std::string>());
}
} // namespace

void MainWindow::history()
{
    try {
        // The previous popup, if any, goes now.
        delete historyWindow.data();
        auto *popup = new QDialog(nullptr, Qt::FramelessWindowHint | Qt::Popup);
        // Closing the popup must not delete it, as exec() below is still running on it then;
        // history() deletes it itself afterwards.
        popup->setAttribute(Qt::WA_DeleteOnClose, false);
        historyWindow = popup;
        popup->setMinimumSize(415, 218);
        popup->setMaximumSize(415, 218);

        QString family = QStringLiteral("Segoe UI");
        // The fallback if the setting can't be read, which makes a title of 10 + 6 = 16 points.
        // Font and size have a try block each, so that losing one doesn't lose the other.
        int size = 10;
        try {
            family = c->getEditorFont();
        } catch (const SettingsError &e) {
            printError(e.what());
        }
        try {
            size = c->getHistoryMenuFontSize();
        } catch (const SettingsError &e) {
            printError(e.what());
        }
        font_history_menu = QFont(family, size + 6);
        font_history_menu.setWeight(75);

        auto *title = new QLabel(popup);
        lbl_title_recent = title;
        title->setObjectName(QStringLiteral("lblTitleRecent"));
        title->setText(QStringLiteral("Son Kullanılan Dosyalar"));
        title->setStyleSheet(QStringLiteral("color:#0070ba;"));
        title->setFont(font_history_menu);
        title->setContentsMargins(0, 0, 0, 0);

        auto *list = new QListWidget(popup);
        // loadRecents reaches the list through this member and returns at once while it is null.
        lw_recent = list;
        list->setMinimumWidth(400);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHorizontalStretch(0);
        policy.setVerticalStretch(0);
        list->setSizePolicy(policy);
        list->setFrameShape(QFrame::NoFrame);
        connect(list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { onClickRecentItem(item); });
        list->setStyleSheet(QStringLiteral("QListWidget{ background-color: #f0f0f0;}QListWidget::item{}"
                                           "QListWidget::item:hover{background-color:#d0d7da;}; "));
        list->setSelectionMode(QAbstractItemView::NoSelection);

        // Each opening gets a new manager. m_rm owns it and rm is a plain pointer to the same
        // object, so both have to change together: the assignment drops m_rm's hold on the
        // previous manager.
        m_rm = std::make_shared<RecentManager>();
        rm = m_rm.get();
        // Runs before the layout is built, because the number of rows decides between the list and
        // the placeholder.
        loadRecents();

        auto *layout = new QVBoxLayout(popup);
        if (list->count() == 0) {
            // Title and list are children of the popup even without a place in its layout. Left
            // visible, they would be drawn in its top left corner, over the placeholder.
            title->hide();
            list->hide();
            try {
                auto *empty = new UcEmptyRecent(popup);
                emptyrecent = empty;
                layout->addWidget(empty);
            } catch (const std::exception &e) {
                // Without its font settings the placeholder is left out;
                // the popup still opens.
                printError(e.what());
            }
        } else {
            layout->addWidget(title);
            layout->addWidget(list, 2);
            layout->setSpacing(10);
        }

        // A main window whose corner is at (100, 50) puts the popup at (340, 157).
        popup->move(geometry().topLeft() + QPoint(240, 107));
        // Blocks until the popup closes; onClickRecentItem runs inside this call.
        popup->exec();
        // Nothing of the popup outlives it; the attributes fall to null.
        delete historyWindow.data();
    } catch (const std::exception &e) {
        std::printf("error history: %s\n", e.what());
        std::fflush(stdout);
    }
}

void MainWindow::loadRecents()
{
    if (!lw_recent || !rm)
        return;
    // The first-run reset; a settings file without its value is reported and
    // the list is read as it stands.
    try {
        rm->removeAllItemNotExist();
    } catch (const std::exception &e) {
        printError(e.what());
    }
    try {
        // Emptied before anything below can fail, so an unreadable file gives an empty list and
        // not stale rows, and a second call doesn't double them.
        lw_recent->clear();
        // The previous Configuration is destroyed here, so no pointer or reference to it may be
        // kept across a call of this method.
        c = std::make_unique<Configuration>();
        const QString path = Configuration::getHomeDir() + c->getJsonPath(QStringLiteral("recentJson"));
        // Without the file, createRecentJson is called first. If it still can't be opened, the
        // error below carries the path and the system's reason.
        if (!QFileInfo::exists(path))
            rm->createRecentJson();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error((path + QStringLiteral(": ") + f.errorString()).toStdString());
        const QByteArray bytes = f.readAll();
        const nlohmann::ordered_json doc = textrules::parseJson(bytes);
        // at() throws when the key is missing or the document isn't an object. The reference
        // points into doc, which therefore has to live through the loop.
        const auto &files = doc.at("files");
        if (!files.is_array())
            throw std::runtime_error("'files' bir liste değil");
        for (const auto &record : files) {
            // A record that isn't an object or lacks one of the three texts ends the loop; the
            // rows already added remain.
            if (!record.is_object())
                throw std::runtime_error("kayıt bir nesne değil");
            const QString filename = textField(record, "filename");
            const QString filepath = textField(record, "filepath");
            const QString opendate = textField(record, "opendate");
            auto *widget = new topmenu::UcSpRecentItem(this);
            widget->setCursor(Qt::PointingHandCursor);
            widget->setValue(commands::recentDisplayName(filename), commands::recentDisplayPath(filepath), opendate);
            QVariantMap data;
            // The row carries the whole record, with the path uncut, for onClickRecentItem. Texts
            // are stored as they are and other values as their JSON text: 3 becomes "3", true
            // becomes "true" and null becomes "null".
            for (auto it = record.begin(); it != record.end(); ++it)
                data.insert(QString::fromStdString(it.key()),
                            it->is_string() ? QVariant(QString::fromStdString(it->get<std::string>()))
                                            : QVariant(QString::fromStdString(it->dump())));
            auto *item = new QListWidgetItem(lw_recent);
            item->setData(Qt::UserRole, data);
            // The row takes its height from this hint, since the item has no text of its own to
            // measure.
            item->setSizeHint(widget->sizeHint());
            // From here the list owns the widget, which goes when the list is cleared or the popup
            // deleted.
            lw_recent->setItemWidget(item, widget);
        }
    } catch (const std::exception &e) {
        printError(e.what());
    }
    // No row starts out as the current one.
    if (lw_recent)
        lw_recent->setCurrentIndex(QModelIndex());
}

void MainWindow::onClickRecentItem(QListWidgetItem *item)
{
    if (!item)
        return;
    const QVariantMap record = item->data(Qt::UserRole).toMap();
    // Kept in a member because the answer's callback captures just the window and removeItemClick
    // takes no argument. It is set on each click, also when the file exists.
    removeItemPath = record.value(QStringLiteral("filepath")).toString();
    if (QFileInfo::exists(removeItemPath)) {
        openFile(removeItemPath);
        // Closing ends exec() in history(), which then deletes the popup together with this item.
        // The pointer is tested after openFile, as the popup may be gone by then.
        if (historyWindow)
            historyWindow->close();
    } else {
        // The popup isn't closed on this path. The callback is handed over for the question's
        // answer, and the file itself is not touched here.
        CustomizeMessageBox_Yes_No(QStringLiteral("<b>Dosya bulunamadı </br><b>Son kullanılan dosyalar listesinden "
                                                  "çıkarmak ister misiniz ?"),
                                   [this] { removeItemClick(); });
    }
}

} // namespace kivra
