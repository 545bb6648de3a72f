#pragma once
// The start page: the first window of a run. A frameless, translucent dialog
// with the menu of start entries and the help entry on the left and the
// recently opened files on the right. Each way out calls one of the main
// window's commands, shows the main window and hides the page, which is
// never shown again; its close button (and Escape) ends the program while
// the main window is still hidden.
//
// Building the page never fails: a setting it cannot read is printed as
// "error: ..." on standard output and the page goes on without it (an empty
// recent list, the built-in font), so the program always reaches its event
// loop.
#include "Components/StartPage/recentmanager.h"
#include "Components/StartPage/startmenumager.h"
#include "configuration.h"

#include <QDialog>
#include <QFont>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QVBoxLayout;
class UcEmptyRecent;
class UcSpMenuItem;

namespace kivra {
class MainWindow;
}

class StartPage : public QDialog {
    Q_OBJECT
public:
    // Builds, shows and centres the page, fills the menu and opens the file
    // named by the first command-line argument. `arguments` is the command
    // line with the program's own name first; by default the application's.
    explicit StartPage(kivra::MainWindow *parent = nullptr,
                       const std::optional<QStringList> &arguments = std::nullopt);
    ~StartPage() override;

    void setupUi(QDialog *startpage_container);
    void leftPanelUI(QFrame *panel);
    void rightPanelUI(QFrame *panel);
    void retranslateUi(QWidget *startpage_container);
    void loadRecents();
    void loadRightMenu();
    void onClickRecentItem(QListWidgetItem *item);
    void removeItemClick();
    void onClickMenuItem(QListWidgetItem *item);
    void onClickHelp();
    void center();

    std::unique_ptr<Configuration> c;
    QFont font_editor;
    QPointer<kivra::MainWindow> mainWindow;
    QWidget *container_widget = nullptr;
    QFrame *pnl_content = nullptr;
    QFrame *pnl_left = nullptr;
    QVBoxLayout *leftVLayout = nullptr;
    QFrame *headFrame = nullptr;
    QLabel *head_lbl_image = nullptr;
    QFrame *lwFrame = nullptr;
    QListWidget *lw_menu = nullptr;
    // Null when the help entry could not be built.
    UcSpMenuItem *btnHelp = nullptr;
    std::unique_ptr<StartMenuModel> helpItem;
    QPushButton *closePushButton = nullptr;
    QFrame *pnl_right = nullptr;
    QVBoxLayout *rightVLayout = nullptr;
    QLabel *lbl_title_recent = nullptr;
    QListWidget *lw_recent = nullptr;
    // Null when the settings name no recent-files file.
    std::unique_ptr<RecentManager> rm;
    UcEmptyRecent *emptyrecent = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QGridLayout *gridLayout = nullptr;
    QString removeItemPath;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void handOver();
    void openCommandLineFile(const QStringList &arguments);
};
