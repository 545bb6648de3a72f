#pragma once
// The left help menu: a strip of help-category buttons between an up and a
// down arrow, and beside it the topic tree of the chosen category, whose
// snippet rows the learner drags into the editor as plain text and whose help
// icons open the topic's page in TreeHelpDialog.
//
// The categories come from "menus.json" in the tree-menu folder (settings
// TreeMenuFiles/tree_menu_path): one member per category, in file order,
//     "Caption": {"jsonfile": "topics.json", "icon": ":/icon/images/x.png",
//                 "forceNewPage": true}
// ("forceNewPage" counts by its presence alone). A topic file holds one JSON
// object: top-level names "page.html#anchor Title", values that are objects
// (subtopics), strings (snippets) or null.
//
// The main window derives kivra::UcLMMenus from this class (its override of
// MenuActionClick logs the click), hands the panel to solGenislik, and its
// editors read `forceNewPage` on every plain-text drag: while it is true they
// accept a snippet only on an empty page.
//
// Files that cannot be read never stop the program: at start the strip (or
// the help-page titles) go without them and one line is printed; at a click
// the tree shown before stays and a message box says the topic could not be
// read. Settings errors of the constructor (interface font) reach the creator.

#include "Components/LeftMenu/Menus/treehelpdialog.h"
#include "configuration.h"

#include <QFont>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QPushButton>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStringList>
#include <QToolButton>
#include <QWidget>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

class QFrame;
class QGridLayout;
class QListWidget;
class QTreeView;
class QVBoxLayout;

namespace leftmenu {

// The text of every snippet loaded so far, duplicates kept; a dragged row
// whose text is one of them carries that text.
extern QStringList childNodes;

// A category or topic file that cannot be used; the text says why (Turkish).
class MenuFileError : public std::runtime_error {
public:
    MenuFileError(const QString &path, const QString &reason);
    QString path() const { return m_path; }
    QString reason() const { return m_reason; }

private:
    QString m_path;
    QString m_reason;
};

// Reads a file that must hold one JSON object, in document order. Refuses a
// missing or unreadable file, a byte-order mark, invalid JSON and a top level
// that is not an object.
nlohmann::ordered_json readJsonObjectFile(const QString &path);
// readJsonObjectFile, and every value at every level must be an object, a
// string or null.
nlohmann::ordered_json readTopicFile(const QString &path);

// The page key and the title of a top-level topic name: split at the first
// blank; a name without a blank is its key and its title alike.
struct TopicName {
    QString key;
    QString title;
};
TopicName splitTopicName(const QString &name);

// An item that shows only an image.
class StandardItem : public QStandardItem {
public:
    explicit StandardItem(const QString &image_path = QString());
};

// The topic tree's model: a dragged snippet carries its text as "text/plain",
// marked as a help snippet (editor/helpsnippet.h); drags are copy drags.
class SceneTreeModel : public QStandardItemModel {
    Q_OBJECT
public:
    using QStandardItemModel::QStandardItemModel;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    Qt::DropActions supportedDropActions() const override;
};

// The arrow buttons of the strip.
class MenuButton : public QPushButton {
    Q_OBJECT
public:
    explicit MenuButton(const QIcon &icon, const QString &text = QString(), QWidget *parent = nullptr);
};

class UcLMMenus : public QWidget {
    Q_OBJECT
public:
    explicit UcLMMenus(QWidget *parent = nullptr);

    void setupUi(QWidget *Form);
    void retranslateUi(QWidget *Form);
    // The widget whose fixed width follows the tree (427 open, 115 closed);
    // without a widget nothing changes.
    void solGenislik(QWidget *solmenu = nullptr);
    // Without an argument opens a closed tree and closes an open one; with
    // true always leaves it open.
    void hideTreeView(bool control = false);

    // The strip, from "menus.json".
    void FillMenuCategories();
    // Makes the category at the 1-based `index` the active one and loads its
    // topic file into the tree.
    virtual void MenuActionClick(const QString &jsonFile, int index, bool forceNewPage);

    // The topic tree.
    void ReadFromFile(const QString &dosya);
    void TreeViewFill(SceneTreeModel *model, const nlohmann::ordered_json &data);
    void AddChild(const nlohmann::ordered_json &children, QStandardItem *parent);

    // The help-page titles of every topic file, here and in the dialog's table.
    void FillHelpDialogWords();

    // The tree's click (help icons), expanded and collapsed signals.
    void expanded(const QModelIndex &index);
    void expandTreeView(const QModelIndex &index);
    void collapseTreeView(const QModelIndex &index);

    // Topic file name and force-new-page flag of every category, in strip
    // order; shared by every menu of the run (the program builds one).
    static QList<QPair<QString, bool>> jsonFiles;
    static const int leftToolMenuWidth = 115;

    Configuration c;
    // The interface font of the category buttons and the snippet rows
    // (QWidget::font() is the widget's own).
    QFont font;
    QTreeView *treeView = nullptr;
    MenuButton *upButton = nullptr;
    MenuButton *downButton = nullptr;
    // The category buttons by their 1-based position in the strip.
    QMap<int, QToolButton *> toolButtons;
    QFrame *frame_solmenu = nullptr;
    QGridLayout *gridLayout = nullptr;
    QVBoxLayout *leftMenuLayout = nullptr;
    QListWidget *listWidget = nullptr;
    int menuItemCount = 0;
    // 1-based positions; 0 while the strip has no category.
    int activeMenu = 0;
    int previousActiveMenu = 0;
    // True while the chosen category takes snippets only on an empty page;
    // false until the first category is chosen. It always holds a value.
    std::optional<bool> forceNewPage = false;
    // The panel's own help-page title table.
    treehelpdialog::TitleTable descriptions;
    // Opened top-level rows, and the open chain (the top-level row opened
    // last and the subtopic rows opened since). Persistent indexes: rows of
    // a replaced tree turn invalid and are never read again.
    QList<QPersistentModelIndex> expandedData;
    QList<QPersistentModelIndex> expandedChildData;
    // Titles of every top-level topic loaded so far, duplicates kept.
    QStringList treeViewRootData;
    // One path per snippet row of the topic file loaded last: the texts of
    // the top-level topic and of the subtopics made since the snippet before.
    // Texts, not items, so that nothing points into a tree that is gone.
    QList<QStringList> treeViewWay;
    QStringList treeViewWayBuffer;
    // Title of the top-level topic being built.
    QString treeViewParent;
    QPointer<QWidget> solmenu;
    QWidget *parentWidget_ = nullptr;

    // The style sheets of the category buttons for the font size `s`.
    static QString normalStyle(int s);
    static QString activeStyle(int s);
    static QString inactiveStyle(int s);
    // The tree's style sheet for the font size `s`.
    static QString treeStyle(int s);

public slots:
    void moveUp();
    void moveDown();

private:
    // Editor font size, read once with the font.
    int m_fontSize = 10;
    // Set by MenuActionClick when its topic file could not be loaded.
    bool m_loadFailed = false;
};

} // namespace leftmenu
