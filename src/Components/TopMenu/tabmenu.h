#pragma once
// The ribbon frame of the main window's header: a tab widget with the four
// pages "Dosya", "Ayarlar", "Bulut" and "Yardım". The command holder
// (toolbar.h) fills each page with its toolbar through AddAllToolBar; the
// frame has no behaviour of its own beyond showing the chosen page.
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

class QToolBar;

class TabMenu : public QWidget {
    Q_OBJECT
public:
    // Builds the frame as a child of `parent` (the main window). Throws
    // std::runtime_error when "qssfiles/qtabwidget.qss" cannot be read, and
    // the settings store's errors when the interface font cannot be read.
    explicit TabMenu(QWidget *parent = nullptr);
    ~TabMenu() override;

    // Puts each toolbar on its page (file, settings, cloud, help) and
    // installs the page's layout, so the toolbar becomes the page's child.
    void AddAllToolBar(QToolBar *fileToolbar, QToolBar *settingsToolbar, QToolBar *cloudToolbar,
                       QToolBar *helpToolbar);

    // The path of the ribbon's style sheet in the program folder.
    static QString styleSheetPath();

    QWidget *mainWindow = nullptr;
    QVBoxLayout *layout_widget = nullptr;
    QTabWidget *KivraTabs = nullptr;
    QWidget *tabFile = nullptr;
    QWidget *tabSetting = nullptr;
    QWidget *tabCloud = nullptr;
    QWidget *tabHelp = nullptr;
    // Made without an owner; each is installed on its page by AddAllToolBar.
    QVBoxLayout *tabFile_layout = nullptr;
    QVBoxLayout *tabSetting_layout = nullptr;
    QVBoxLayout *tabCloud_layout = nullptr;
    QVBoxLayout *tabHelp_layout = nullptr;
};
