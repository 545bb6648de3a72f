/*
 * Builds the left-hand menu: a strip of category buttons and, beside it, a tree of topics whose
 * snippet rows can be dragged out as text. Setup reads menus.json into buttons, then gathers the
 * topic titles of the listed files for the help dialog. A button click or an arrow ends in
 * MenuActionClick, which loads the category's file through ReadFromFile, TreeViewFill and AddChild
 * and then shows or hides the tree. While filling, these also record texts and path lists, which
 * the expansion handlers later compare with the open rows to decide what to close. File faults
 * travel as exceptions and are reported at the handlers.
 */
#include "leftmenu.h"

#include "Components/MessageBox/messagebox.h"
#include "editor/helpsnippet.h"
#include "textrules.h"
#include "ui/pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QMimeData>
#include <QPixmap>
#include <QTreeView>
#include <QVBoxLayout>
#include <cstdio>

namespace leftmenu {

// Texts of the snippet rows, added by AddChild and looked up by SceneTreeModel::mimeData to tell a
// snippet from a topic. It keeps growing as categories are loaded.
QStringList childNodes;
// File name and flag of the categories, in button order. The numbers differ by one: button 3 is
// entry 2 here and row 2 of the list. Being static, it is shared by the panels of the program.
QList<QPair<QString, bool>> UcLMMenus::jsonFiles;

namespace {

const char *const snippetToolTip = "Bu kodu editöre sürükle-bırak şeklinde taşıyabilirsiniz";

// The length is passed along, so the conversion does not stop at a zero byte inside the string.
QString fromUtf8(const std::string &s)
{
    return QString::fromUtf8(s.data(), int(s.size()));
}

// One line on standard output for a failure the program goes on after.
void printLine(const QString &operation, const QString &text)
{
    QString line = operation + QStringLiteral(": ") + text;
    // Parser and file messages may hold line breaks, which would spread one failure over several
    // lines.
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    // Standard output may be buffered when it goes to a file or pipe; flushing makes the line
    // appear at once.
    std::fflush(stdout);
}

QString errorText(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

// Walks the document depth first and throws at the first value that is neither object, string nor
// null, so arrays, numbers and booleans are refused. The argument where collects the keys on the
// way down for the message: {"A": {"B": 5}} is reported as "A / B".
void checkTopicValue(const nlohmann::ordered_json &value, const QString &path, const QString &where)
{
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it)
            checkTopicValue(it.value(), path, where.isEmpty() ? fromUtf8(it.key()) : where + QStringLiteral(" / ") + fromUtf8(it.key()));
    } else if (!value.is_string() && !value.is_null()) {
        throw MenuFileError(path, QStringLiteral("\"%1\" ne alt konu ne kod örneği (yalnızca nesne, metin ya da null olabilir)").arg(where));
    }
}

} // namespace

// ------------------------------------------------------------------ reading

MenuFileError::MenuFileError(const QString &path, const QString &reason)
    : std::runtime_error((path + QStringLiteral(": ") + reason).toStdString()), m_path(path), m_reason(reason)
{
}

// Either returns a JSON object or throws MenuFileError, so callers can iterate over the result
// without testing its type. The ordered type keeps the members in file order, which becomes the
// order of buttons and rows.
nlohmann::ordered_json readJsonObjectFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw MenuFileError(path, QStringLiteral("dosya açılamadı (%1)").arg(file.errorString()));
    // readAll() has no failure result of its own; it just returns the bytes it got. The error
    // state must be asked afterwards, or a file cut short by a read error would go on to the
    // parser.
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw MenuFileError(path, QStringLiteral("dosya okunamadı (%1)").arg(file.errorString()));
    // The JSON reader would pass over a byte-order mark without a word; the
    // files are plain UTF-8 and one with a mark is refused.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        throw MenuFileError(path, QStringLiteral("dosya bayt sırası işaretiyle (BOM) başlıyor"));
    nlohmann::ordered_json doc;
    try {
        // Parser exceptions are turned into MenuFileError, so that the path and a reason fit for
        // the user go with them.
        doc = textrules::parseJson(bytes);
    } catch (const nlohmann::json::exception &e) {
        throw MenuFileError(path, QStringLiteral("geçerli bir JSON değil: %1").arg(QString::fromUtf8(e.what())));
    }
    if (!doc.is_object())
        throw MenuFileError(path, QStringLiteral("en üst düzeyi bir JSON nesnesi değil"));
    return doc;
}

// The whole document is checked before it is returned, so the code that builds rows or titles from
// it does not meet a wrong type halfway through.
nlohmann::ordered_json readTopicFile(const QString &path)
{
    nlohmann::ordered_json doc = readJsonObjectFile(path);
    checkTopicValue(doc, path, QString());
    return doc;
}

// Splits at the first blank and leaves later blanks in the title: "for.html For loop" gives the
// key "for.html" and the title "For loop". A name without a blank serves as both key and title.
TopicName splitTopicName(const QString &name)
{
    const int blank = name.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return {name, name};
    return {name.left(blank), name.mid(blank + 1)};
}

// ------------------------------------------------------------ items, model

StandardItem::StandardItem(const QString &image_path)
{
    if (!image_path.isEmpty())
        setData(QIcon(image_path), Qt::DecorationRole);
}

// Looks at the first dragged index alone. A snippet's text is put into the data and marked through
// helpsnippet; for a topic row the object stays empty, so such a drag carries no text. The test is
// by text, not by place in the tree. The caller owns the returned object.
QMimeData *SceneTreeModel::mimeData(const QModelIndexList &indexes) const
{
    auto *data = new QMimeData;
    if (!indexes.isEmpty()) {
        const QString text = indexes.first().data(Qt::DisplayRole).toString();
        if (childNodes.contains(text)) {
            data->setText(text);
            helpsnippet::mark(data);
        }
    }
    return data;
}

bool SceneTreeModel::canDropMimeData(const QMimeData *, Qt::DropAction, int, int, const QModelIndex &) const
{
    return true;
}

// Qt takes the drag actions from here too unless they are set separately. Offering just a copy
// keeps the view from removing a dragged row, as it would after a move.
Qt::DropActions SceneTreeModel::supportedDropActions() const
{
    return Qt::CopyAction;
}

MenuButton::MenuButton(const QIcon &icon, const QString &text, QWidget *parent) : QPushButton(icon, text, parent)
{
    setFixedHeight(50);
}

// -------------------------------------------------------------------- panel

QString UcLMMenus::normalStyle(int s)
{
    const QString n = QString::number(s);
    return QStringLiteral("QToolButton {background-color: #394b58; color: white; font: ") + n
        + QStringLiteral("pt; padding-top:10px;}\nQToolButton:hover {background-color: #6b899f; color: white; font: ")
        + n + QStringLiteral("pt; padding-top:10px;}\n");
}

// These are bare declarations without a selector, so they hold for the button in its hover state
// too, unlike normalStyle, which has a separate hover rule.
QString UcLMMenus::activeStyle(int s)
{
    return QStringLiteral("background-color: #6b899f; color: white; font: ") + QString::number(s)
        + QStringLiteral("pt; padding-top:10px;");
}

QString UcLMMenus::inactiveStyle(int s)
{
    return QStringLiteral("background-color: #394b58; color: white; font: ") + QString::number(s)
        + QStringLiteral("pt; padding-top:10px;");
}

// Rows without children get the yellow box with black text, which is how snippets stand out from
// topics. A topic whose value is null has no child row either and so looks the same.
QString UcLMMenus::treeStyle(int s)
{
    return QStringLiteral(
               "QTreeView {background-color: #6b899f; padding: 8px; outline: 0px; "
               "selection-background-color: transparent; font: ")
        + QString::number(s)
        + QStringLiteral(
              "pt;}\n"
              "QTreeView::item {padding-left: 10px; margin-bottom:8px; background-color:  rgb(0, 172, 234); "
              "color: white; selection-background-color: transparent;}\n"
              "QTreeView::branch:has-siblings:!adjoins-item {border-image: url(:/icon/images/vline.png) 0; "
              "background-color: transparent;}\n"
              "QTreeView::branch:has-siblings:adjoins-item {border-image: url(:/icon/images/branch-more.png) 0; "
              "background-color: transparent;}\n"
              "QTreeView::branch:!has-children:!has-siblings:adjoins-item {border-image: "
              "url(:/icon/images/branch-end.png) 0; background-color: transparent;}\n"
              "QTreeView::branch:has-children:!has-siblings:closed, "
              "QTreeView::branch:closed:has-children:has-siblings {border-image: none; "
              "image: url(:/icon/images/branch-closed.png); background-color: transparent; "
              "padding-right:8px; padding-bottom:10px;}\n"
              "QTreeView::branch:open:has-children:!has-siblings, "
              "QTreeView::branch:open:has-children:has-siblings {border-image: none; "
              "image: url(:/icon/images/branch-open.png); background-color: transparent; "
              "padding-right:8px; padding-bottom:10px;}\n"
              "QTreeView::item:!has-children {border-radius: 0px 0px 0px 0px; border: 3px solid #fff933; "
              "padding-left: 20px; margin:10px; background-color: #fff933; color: black;}\n"
              "QTreeView::item:!has-children::hover {border-radius: 0px 0px 0px 0px; border: 3px solid #fff933; "
              "padding-left: 20px; margin:10px; background-color: #ffeaf4; color: black;}\n"
              "QTreeView::item:open {background-color: #00bcdd;}\n");
}

UcLMMenus::UcLMMenus(QWidget *parent) : QWidget(parent), parentWidget_(parent)
{
    // The font and its size must be set before setupUi, because FillMenuCategories builds the
    // buttons with them.
    font = QFont(c.getEditorFont(), c.getEditorFontSize());
    m_fontSize = c.getEditorFontSize();
    setupUi(this);
}

void UcLMMenus::setupUi(QWidget *Form)
{
    // Made without a parent; gridLayout->addWidget further down places it in the form, which then
    // owns it.
    treeView = new QTreeView;
    treeView->setFont(QFont(c.getEditorFont(), c.getEditorFontSize()));
    // An explicit hide() outlasts the show() of the panel, so the tree stays closed until
    // hideTreeView opens it, and isHidden() gives that method the right answer.
    treeView->hide();
    downButton = new MenuButton(QIcon(QStringLiteral(":/icon/images/down.png")));
    upButton = new MenuButton(QIcon(QStringLiteral(":/icon/images/up.png")));
    toolButtons.clear();
    Form->setObjectName(QStringLiteral("Form"));

    frame_solmenu = new QFrame(Form);
    frame_solmenu->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    frame_solmenu->setFrameShadow(QFrame::Raised);
    frame_solmenu->setObjectName(QStringLiteral("frame_solmenu"));

    gridLayout = new QGridLayout(Form);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->addWidget(frame_solmenu, 0, 0, 1, 1);
    gridLayout->setSpacing(0);

    leftMenuLayout = new QVBoxLayout(frame_solmenu);
    leftMenuLayout->setObjectName(QStringLiteral("leftMenuLayout"));
    leftMenuLayout->setContentsMargins(0, 0, 0, 0);

    upButton->setIconSize(QSize(50, 50));
    upButton->setFixedWidth(leftToolMenuWidth);
    upButton->setFixedHeight(32);
    upButton->setCursor(Qt::PointingHandCursor);
    upButton->setStyleSheet(QStringLiteral(
        "QPushButton {background-color: #394b58; border:none}QPushButton:hover {background-color: #6b899f; border:none}"));
    downButton->setIconSize(QSize(50, 50));
    downButton->setFixedWidth(leftToolMenuWidth);
    downButton->setFixedHeight(32);
    downButton->setCursor(Qt::PointingHandCursor);
    downButton->setStyleSheet(QStringLiteral(
        "QPushButton {background-color: #394b58; border:none;}QPushButton:hover {background-color: #6b899f; border:none} "));

    listWidget = new QListWidget(frame_solmenu);
    listWidget->setStyleSheet(QStringLiteral("background-color: #394b58; border:none; "));
    listWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget->setFixedWidth(leftToolMenuWidth);

    // Needs listWidget and toolButtons to be ready, and sets activeMenu, from which the current
    // row is then derived.
    FillMenuCategories();
    // With no category nothing is current.
    listWidget->setCurrentRow(activeMenu - 1);

    leftMenuLayout->addWidget(upButton);
    leftMenuLayout->addWidget(listWidget);
    leftMenuLayout->addWidget(downButton);
    leftMenuLayout->setSpacing(0);

    // The handlers are the boundary of the event loop: nothing escapes them.
    connect(downButton, &QPushButton::clicked, this, [this] {
        try {
            moveDown();
        } catch (const std::exception &e) {
            printLine(QStringLiteral("moveDown"), errorText(e));
        }
    });
    connect(upButton, &QPushButton::clicked, this, [this] {
        try {
            moveUp();
        } catch (const std::exception &e) {
            printLine(QStringLiteral("moveUp"), errorText(e));
        }
    });

    treeView->setObjectName(QStringLiteral("treeView"));
    treeView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    treeView->setMinimumSize(QSize(310, 410));
    // 16777215 is Qt's largest widget size, so the height has no upper limit, while equal minimum
    // and maximum widths fix the tree at 310 pixels.
    treeView->setMaximumSize(QSize(310, 16777215));
    gridLayout->addWidget(treeView, 0, 1, 1, 1);
    treeView->setCursor(Qt::PointingHandCursor);
    treeView->setIndentation(32);
    treeView->setStyleSheet(treeStyle(c.getEditorFontSize()));
    treeView->setItemsExpandable(true);
    treeView->setDragDropMode(QAbstractItemView::DragOnly);
    // Row texts are compared with the path lists and with childNodes, so a text edited in place
    // would no longer be found there.
    treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeView->setHeaderHidden(true);

    // The names cross over here: a click goes to expanded(), which opens help pages, while the
    // view's expanded signal goes to expandTreeView(), which closes other branches.
    connect(treeView, &QTreeView::clicked, this, [this](const QModelIndex &index) {
        try {
            expanded(index);
        } catch (const std::exception &e) {
            printLine(QStringLiteral("expanded"), errorText(e));
        }
    });
    connect(treeView, &QTreeView::expanded, this, [this](const QModelIndex &index) {
        try {
            expandTreeView(index);
        } catch (const std::exception &e) {
            printLine(QStringLiteral("expandTreeView"), errorText(e));
        }
    });
    connect(treeView, &QTreeView::collapsed, this, [this](const QModelIndex &index) { collapseTreeView(index); });

    descriptions.clear();
    expandedData.clear();
    expandedChildData.clear();
    treeViewRootData.clear();
    treeViewWayBuffer.clear();
    treeViewWay.clear();

    show();
    // Reads the files listed in jsonFiles, so it has to come after FillMenuCategories; it also
    // fills descriptions, which was emptied just above.
    FillHelpDialogWords();
}

void UcLMMenus::retranslateUi(QWidget *Form)
{
    Form->setWindowTitle(QCoreApplication::translate("Form", "Form"));
}

// Stores the widget whose width follows the tree. A null argument is ignored and leaves the
// earlier widget in place; until one is set, hideTreeView changes the tree alone.
void UcLMMenus::solGenislik(QWidget *menu)
{
    if (menu)
        solmenu = menu;
}

// With control true the tree is opened, or left open; with false it is toggled. The width of
// solmenu follows: 427 with the tree, 115 without it, the width of a category button.
void UcLMMenus::hideTreeView(bool control)
{
    // "Open" is the tree's own state, not whether the window is on screen yet.
    if (treeView->isHidden() || control) {
        treeView->setVisible(true);
        if (solmenu)
            solmenu->setFixedWidth(427);
    } else {
        treeView->setVisible(false);
        if (solmenu)
            solmenu->setFixedWidth(115);
    }
}

// -------------------------------------------------------------------- strip

void UcLMMenus::FillMenuCategories()
{
    struct Category {
        QString caption, jsonfile, icon;
        bool flag;
    };
    QList<Category> categories;
    try {
        const QString path = Configuration::getHomeDir() + c.getTreeMenuPath(QStringLiteral("tree_menu_path"))
            + QStringLiteral("menus.json");
        const nlohmann::ordered_json doc = readJsonObjectFile(path);
        // Every member is checked before a button is made: a faulty file
        // gives no strip rather than half of one.
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            const QString caption = fromUtf8(it.key());
            const nlohmann::ordered_json &v = it.value();
            // The tests run from left to right and depend on it: on a const JSON value, operator[]
            // with a missing key is undefined behaviour, so contains() must come first.
            if (!v.is_object() || !v.contains("jsonfile") || !v["jsonfile"].is_string() || !v.contains("icon")
                || !v["icon"].is_string())
                throw MenuFileError(path, QStringLiteral("\"%1\" için metin değerli \"jsonfile\" ve \"icon\" gerekir")
                                              .arg(caption));
            // The flag records just that the member exists; its value is not read, so
            // "forceNewPage": false sets it as well.
            categories.append({caption, fromUtf8(v["jsonfile"].get<std::string>()),
                               fromUtf8(v["icon"].get<std::string>()), v.contains("forceNewPage")});
        }
    } catch (const std::exception &e) {
        printLine(QStringLiteral("FillMenuCategories"), errorText(e));
        categories.clear();
    }

    menuItemCount = categories.size();
    const int s = m_fontSize;
    // Buttons are numbered from 1, because activeMenu uses 0 for "no category".
    int p = 1;
    for (const Category &cat : categories) {
        auto *item = new QListWidgetItem;
        auto *row = new QWidget;
        jsonFiles.append(qMakePair(cat.jsonfile, cat.flag));

        auto *button = new QToolButton;
        toolButtons.insert(p, button);
        button->setStyleSheet(normalStyle(s));
        button->setFixedSize(115, 115);
        // Kept at the size the button shows: some pictures are drawn at
        // 512 pixels and more.
        button->setIcon(pictures::shownIcon(cat.icon, {QSize(4 * s, 4 * s)}));
        button->setIconSize(QSize(4 * s, 4 * s));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCursor(Qt::PointingHandCursor);
        button->setText(cat.caption);
        button->setFont(font);
        const QString jsonfile = cat.jsonfile;
        const bool flag = cat.flag;
        // The loop's values are captured by copy, since the locals are gone by the time the button
        // is clicked.
        connect(button, &QToolButton::clicked, this, [this, jsonfile, p, flag] {
            try {
                MenuActionClick(jsonfile, p, flag);
            } catch (const std::exception &e) {
                printLine(QStringLiteral("MenuActionClick"), errorText(e));
            }
        });
        button->setObjectName(QStringLiteral("toolButton"));

        auto *layout = new QHBoxLayout(row);
        layout->addWidget(button);
        layout->addStretch();
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->setContentsMargins(0, 0, 0, 0);
        // A list does not size an item to its widget. The hint is therefore taken from the row,
        // after the button is in its layout and the margins are zero.
        item->setSizeHint(row->sizeHint());
        listWidget->addItem(item);
        listWidget->setItemWidget(item, row);
        ++p;
    }
    if (!categories.isEmpty()) {
        toolButtons.value(1)->setStyleSheet(activeStyle(s));
        activeMenu = 1;
        previousActiveMenu = 1;
    } else {
        // Nothing to choose: nothing is active and the arrows do nothing.
        activeMenu = 0;
        previousActiveMenu = 0;
    }
}

// Loads a category and makes it the active one. A failure is shown to the user and ends here
// rather than being thrown on; activeMenu and previousActiveMenu are then unchanged, and styles,
// flag and path lists are put back.
void UcLMMenus::MenuActionClick(const QString &jsonFile, int index, bool flag)
{
    // This is how moveUp and moveDown learn of a failure, as the exception does not reach them.
    m_loadFailed = false;
    QToolButton *oldButton = toolButtons.value(activeMenu);
    QToolButton *newButton = toolButtons.value(index);
    // What a failed load puts back, so the tree shown before stays usable.
    const std::optional<bool> oldFlag = forceNewPage;
    const QString oldButtonStyle = oldButton ? oldButton->styleSheet() : QString();
    const QString newButtonStyle = newButton ? newButton->styleSheet() : QString();
    const QList<QStringList> oldWay = treeViewWay;

    forceNewPage = flag;
    if (activeMenu != 0 && oldButton)
        oldButton->setStyleSheet(inactiveStyle(m_fontSize));
    if (newButton)
        newButton->setStyleSheet(activeStyle(m_fontSize));
    // AddChild appends to this list, so the paths of the former category have to go before the new
    // file is read.
    treeViewWay.clear();
    try {
        ReadFromFile(jsonFile);
    } catch (const std::exception &e) {
        m_loadFailed = true;
        forceNewPage = oldFlag;
        if (newButton)
            newButton->setStyleSheet(newButtonStyle);
        if (oldButton)
            oldButton->setStyleSheet(oldButtonStyle);
        treeViewWay = oldWay;
        // reason() leaves out the path, which suits a message that already names the file; other
        // exceptions give their full text.
        const auto *fileError = dynamic_cast<const MenuFileError *>(&e);
        printLine(QStringLiteral("MenuActionClick"), errorText(e));
        QString reason = fileError ? fileError->reason() : errorText(e);
        // The message is rich text, so the file name and reason are escaped; a "<" in a parser
        // message would otherwise be read as markup.
        CustomizeMessageBox_Ok(QStringLiteral("Bu konunun dosyası okunamadı: <b>%1</b><br>%2")
                                   .arg(jsonFile.toHtmlEscaped(), reason.toHtmlEscaped()),
                               QMessageBox::Warning);
        return;
    }
    previousActiveMenu = activeMenu;
    activeMenu = index;
    // Clicking the active button toggles the tree, and another button opens it. At the start
    // button 1 is active and the tree hidden, so a first click on it counts as a repeat and opens
    // the tree.
    if (activeMenu == previousActiveMenu)
        hideTreeView();
    else
        hideTreeView(true);
}

void UcLMMenus::moveUp()
{
    const int row = listWidget->currentRow();
    if (row > 0)
        listWidget->setCurrentRow(row - 1);
    if (listWidget->currentItem())
        listWidget->scrollToItem(listWidget->currentItem());
    if (activeMenu > 1) {
        // Saved before the change because MenuActionClick is called with activeMenu already moved,
        // and what it restores after a failure is that moved state, not the one from before the
        // arrow was pressed.
        const int savedActive = activeMenu, savedPrevious = previousActiveMenu;
        QToolButton *oldButton = toolButtons.value(activeMenu);
        QToolButton *newButton = toolButtons.value(activeMenu - 1);
        const QString oldStyle = oldButton->styleSheet(), newStyle = newButton->styleSheet();

        oldButton->setStyleSheet(inactiveStyle(10));
        previousActiveMenu = activeMenu;
        activeMenu -= 1;
        newButton->setStyleSheet(activeStyle(10));
        const QPair<QString, bool> entry = jsonFiles.value(activeMenu - 1);
        MenuActionClick(entry.first, activeMenu, entry.second);
        if (m_loadFailed) {
            // The category could not be shown: the former one stays active.
            activeMenu = savedActive;
            previousActiveMenu = savedPrevious;
            oldButton->setStyleSheet(oldStyle);
            newButton->setStyleSheet(newStyle);
            return;
        }
        // activeMenu was moved before the call, so MenuActionClick took the button for a repeated
        // click and toggled the tree. This opens it again where the toggle closed it.
        hideTreeView(true);
    }
}

void UcLMMenus::moveDown()
{
    // Stops at the last category. With no categories both numbers are 0, so the button lookups
    // below, whose results are used without a null test, are not reached.
    if (activeMenu < menuItemCount) {
        const int savedActive = activeMenu, savedPrevious = previousActiveMenu;
        const int savedRow = listWidget->currentRow();
        QToolButton *oldButton = toolButtons.value(activeMenu);
        QToolButton *newButton = toolButtons.value(activeMenu + 1);
        const QString oldStyle = oldButton->styleSheet(), newStyle = newButton->styleSheet();

        oldButton->setStyleSheet(inactiveStyle(10));
        previousActiveMenu = activeMenu;
        activeMenu += 1;
        newButton->setStyleSheet(activeStyle(10));
        listWidget->setCurrentRow(activeMenu - 1);
        listWidget->scrollToItem(listWidget->currentItem());
        const QPair<QString, bool> entry = jsonFiles.value(activeMenu - 1);
        MenuActionClick(entry.first, activeMenu, entry.second);
        if (m_loadFailed) {
            activeMenu = savedActive;
            previousActiveMenu = savedPrevious;
            oldButton->setStyleSheet(oldStyle);
            newButton->setStyleSheet(newStyle);
            // The list selection was moved before loading, so it goes back together with the
            // active button.
            listWidget->setCurrentRow(savedRow);
            return;
        }
        hideTreeView(true);
    }
}

// --------------------------------------------------------------------- tree

void UcLMMenus::ReadFromFile(const QString &dosya)
{
    const QString path = Configuration::getHomeDir() + c.getTreeMenuPath(QStringLiteral("tree_menu_path")) + dosya;
    const nlohmann::ordered_json data = readTopicFile(path);
    // Read before any row is made, so that a settings error leaves no half tree.
    c.getHtmlHelpPath(QStringLiteral("html_help_path"));
    // The panel is the parent, so without the delete in the catch block a half-filled model would
    // stay in memory as long as the panel.
    auto *model = new SceneTreeModel(this);
    try {
        // Column 0 holds the title and column 1 the help picture, the place where a click opens
        // the page.
        model->setColumnCount(2);
        model->setHeaderData(1, Qt::Horizontal, QString(QLatin1String("")));
        TreeViewFill(model, data);
    } catch (...) {
        delete model;
        throw;
    }
    // setModel() does not delete the model it replaces. The old one is fetched first and freed
    // once the view has let go of it, and just when it belongs to this panel.
    QAbstractItemModel *old = treeView->model();
    treeView->setModel(model);
    treeView->setAutoScroll(false);
    treeView->setColumnWidth(0, 260);
    // The rows of the old tree are referred to by persistent indexes and
    // texts only, which outlive it safely.
    if (old && old->parent() == this)
        old->deleteLater();
}

// Makes one top-level row for each member of the document. The help picture is added when the page
// file exists: for "if.html#top Choice" the part before "#", "if.html", is looked up in the help
// folder.
void UcLMMenus::TreeViewFill(SceneTreeModel *model, const nlohmann::ordered_json &data)
{
    const QString helpFolder = Configuration::getHomeDir() + c.getHtmlHelpPath(QStringLiteral("html_help_path"));
    for (auto it = data.begin(); it != data.end(); ++it) {
        const QString name = fromUtf8(it.key());
        const QString title = splitTopicName(name).title;
        treeViewRootData.append(title);
        auto *item = new QStandardItem(name);
        // The path lists compare texts; this is the text the row will show.
        treeViewParent = title;
        AddChild(it.value(), item);
        item->setText(title);
        item->setToolTip(title);
        const int hash = name.indexOf(QLatin1Char('#'));
        const QString pageFile = hash < 0 ? name : name.left(hash);
        if (QFileInfo::exists(helpFolder + pageFile))
            model->appendRow({item, new StandardItem(QStringLiteral(":/icon/images/treeview-help.png"))});
        else
            model->appendRow(item);
    }
}

// Recursive: an object becomes topic rows, a string becomes one snippet row and ends a path, and
// null adds nothing. The buffer gathers topic names since the last snippet, so {"A": {"B": {"C":
// "x"}}} records the path A, B, C; the snippet text itself is not part of it.
void UcLMMenus::AddChild(const nlohmann::ordered_json &children, QStandardItem *parent)
{
    if (children.is_object()) {
        for (auto it = children.begin(); it != children.end(); ++it) {
            const QString name = fromUtf8(it.key());
            auto *item = new QStandardItem(name);
            item->setToolTip(name);
            parent->appendRow(item);
            treeViewWayBuffer.append(name);
            AddChild(it.value(), item);
        }
    } else if (children.is_string()) {
        const QString text = fromUtf8(children.get<std::string>());
        auto *item = new QStandardItem(text);
        item->setFont(font);
        item->setToolTip(QString::fromUtf8(snippetToolTip));
        childNodes.append(text);
        parent->appendRow(item);
        // The top-level title is put in front here, as the buffer holds the names below it.
        // TreeViewFill must have set treeViewParent before the call.
        QStringList path{treeViewParent};
        path += treeViewWayBuffer;
        treeViewWay.append(path);
        treeViewWayBuffer.clear();
    }
}

// ------------------------------------------------------------ title table

void UcLMMenus::FillHelpDialogWords()
{
    // The try block lies inside the loop, so a faulty file costs just its own titles. Since
    // readTopicFile checks the whole document first, such a file adds none at all.
    for (const auto &entry : jsonFiles) {
        try {
            const QString path =
                Configuration::getHomeDir() + c.getTreeMenuPath(QStringLiteral("tree_menu_path")) + entry.first;
            const nlohmann::ordered_json doc = readTopicFile(path);
            for (auto it = doc.begin(); it != doc.end(); ++it) {
                const TopicName topic = splitTopicName(fromUtf8(it.key()));
                descriptions.set(topic.key, topic.title);
            }
        } catch (const std::exception &e) {
            // The other categories' pages stay reachable.
            printLine(QStringLiteral("FillHelpDialogWords"), errorText(e));
        }
    }
    // Handed over after the loop, when the titles of the readable files are together.
    treehelpdialog::TreeViewItemFill(descriptions);
}

// ------------------------------------------------------- expansion, icons

void UcLMMenus::expanded(const QModelIndex &index)
{
    // Column 0 is left to selecting and dragging; the help page belongs to the picture column.
    if (!index.isValid() || index.column() == 0)
        return;
    const QAbstractItemModel *model = index.model();
    // No parent is given, so the row number is resolved among the top-level topics, where the
    // pictures are.
    const QModelIndex top = model->index(index.row(), 0);
    if (!top.isValid())
        return;
    const QString title = top.data(Qt::DisplayRole).toString();
    if (!descriptions.containsTitle(title))
        return;
    TreeHelpDialog dialog(title);
    dialog.setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog.setMinimumSize(1200, 800);
    dialog.setMaximumSize(16777215, 16777215);
    // exec() blocks until the dialog is closed, so the dialog can live on the stack.
    dialog.exec();
}

// Keeps a single branch open. expandedChildData is the chain of open rows in the order they were
// opened, starting with the top-level topic, and is compared by text with the paths in
// treeViewWay.
void UcLMMenus::expandTreeView(const QModelIndex &index)
{
    const auto textOf = [](const QPersistentModelIndex &i) { return i.data(Qt::DisplayRole).toString(); };

    // Whether a row is top-level is decided by its text, not its depth; a subtopic with the same
    // text as a recorded root title takes this branch too.
    if (treeViewRootData.contains(index.data(Qt::DisplayRole).toString())) {
        // A top-level topic: close every other topic and the chain opened in
        // it. The walks go by position over lists that closing shrinks.
        for (int i = 0; i < expandedData.size(); ++i) {
            // A copy, not a reference: collapse() emits collapsed, and collapseTreeView then
            // removes this entry from the list while it is still in use.
            const QPersistentModelIndex entry = expandedData.at(i);
            treeView->collapse(entry);
        }
        for (int i = 0; i < expandedChildData.size(); ++i) {
            const QPersistentModelIndex entry = expandedChildData.at(i);
            treeView->collapse(entry);
        }
        expandedChildData.clear();
        // Added after the closing loops, so that the newly opened topic is not closed along with
        // the others.
        expandedData.append(QPersistentModelIndex(index));
        expandedChildData.append(QPersistentModelIndex(index));
        return;
    }

    // A subtopic: compare the open chain with the snippets' path lists and
    // close what lies off the path that holds the newly opened row.
    expandedChildData.append(QPersistentModelIndex(index));
    bool reset = false;
    bool finish = true;
    QStringList reference;
    QList<QPersistentModelIndex> collapsed;

    // Finds the first path holding the text of the row opened last and collapses chain rows that
    // do not match it in order. It replaces reference, so the comparisons still to come in the
    // loop below use the path found.
    const auto realign = [&] {
        collapsed.clear();
        const QString last = expandedChildData.isEmpty() ? QString() : textOf(expandedChildData.last());
        for (int v = 0; v < treeViewWay.size(); ++v) {
            reference = treeViewWay.at(v);
            // With the chain emptied there is no row to look for.
            if (!expandedChildData.isEmpty() && reference.contains(last))
                reset = true;
            if (reset)
                break;
        }
        int set = 0;
        for (int pos = 0; pos < expandedChildData.size(); ++pos) {
            // Past the path's last text the remaining rows lie deeper on the
            // same branch: they stay open.
            if (set >= reference.size())
                break;
            const QPersistentModelIndex entry = expandedChildData.at(pos);
            if (reference.at(set) == textOf(entry)) {
                ++set;
            } else {
                treeView->collapse(entry);
                collapsed.append(entry);
            }
        }
        finish = true;
    };

    // Example: topic A holds B1 with subtopic X, and B2. The paths are A, B1, X and A, B2, and B2
    // is opened after B1, giving the chain A, B1, B2. The first path differs at its third place
    // and changes nothing. The second has two texts for three rows, so realign runs, picks A, B2
    // and collapses B1; the chain is then A, B2 and the method returns.
    for (int w = 0; w < treeViewWay.size(); ++w) {
        reference = treeViewWay.at(w);
        collapsed.clear();
        // The count is taken before the loop while realign can shorten the chain, so the sizes are
        // tested again at each step before at() is used.
        const int n = expandedChildData.size();
        for (int k = 0; k < n; ++k) {
            if (k < expandedChildData.size() && k < reference.size()) {
                if (textOf(expandedChildData.at(k)) != reference.at(k))
                    finish = false;
            } else {
                realign();
            }
        }
        // collapseTreeView has already dropped the rows that were really open. This covers rows
        // for which no signal came, and removeOne does nothing for an entry that is gone.
        for (const QPersistentModelIndex &entry : collapsed)
            expandedChildData.removeOne(entry);
        if (finish)
            return;
    }
}

// Runs for the user's own closing and for the collapse() calls in expandTreeView. A top-level
// topic is entered in both lists when opened, so both are cleared of it here.
void UcLMMenus::collapseTreeView(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QPersistentModelIndex entry(index);
    expandedData.removeOne(entry);
    expandedChildData.removeOne(entry);
}

} // namespace leftmenu
