#pragma once
// The help-page dialog of the left help menu and of the chat-bot's links:
// given a topic title it finds the topic's page key ("page.html#anchor") in
// the title table and shows that page of the help folder at the anchor.
//
// The table `treehelpdialog::descriptions` is filled once at start by the
// left menu (UcLMMenus::FillHelpDialogWords) through TreeViewItemFill.
//
// Callers build the dialog, set its window flags and sizes, exec() it and
// let it go when exec() returns:
//
//     TreeHelpDialog dlg(title);
//     dlg.setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
//     dlg.setMinimumSize(800, 500);
//     dlg.setMaximumSize(16777215, 16777215);
//     dlg.exec();
//
// A title the table does not hold still gives a dialog; its page says in
// Turkish that there is no help page for it. TreeHelpDialog::getKey(title)
// tells beforehand (a null text means no page). The page reads the help
// folder from the settings: a settings error (SettingsError) reaches the
// caller of the constructor.

#include <QDialog>
#include <QHash>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVector>
#include <QWidget>
#include <functional>

class QStackedWidget;
class QWebEngineView;

namespace treehelpdialog {

// Page key to title, in the order the keys were first entered. Setting a key
// that is already there keeps its place and replaces its title.
class TitleTable {
public:
    void set(const QString &key, const QString &title);
    // The key of the first entry with exactly this title; a null text when
    // there is none.
    QString keyOf(const QString &title) const;
    bool containsTitle(const QString &title) const { return !keyOf(title).isNull(); }
    bool containsKey(const QString &key) const { return m_index.contains(key); }
    QString title(const QString &key) const;
    int size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const QVector<QPair<QString, QString>> &entries() const { return m_entries; }
    void clear();

private:
    QVector<QPair<QString, QString>> m_entries;
    QHash<QString, int> m_index;
};

// The table every help-page dialog searches.
extern TitleTable descriptions;

// Enters every entry of `des` into `descriptions` (new keys at the end,
// titles of known keys replaced).
void TreeViewItemFill(const TitleTable &des);

} // namespace treehelpdialog

// What the page needs of the view it shows its HTML in. The program's view
// is a web view (WebHelpPageView); a test without a screen puts a stand-in
// in its place through TanimSayfasi::viewFactory.
class HelpPageView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void load(const QUrl &url) = 0;
    virtual void setHtml(const QString &html) = 0;
    // The address last given to load().
    QUrl requestedUrl() const { return m_url; }

protected:
    QUrl m_url;
};

class WebHelpPageView : public HelpPageView {
    Q_OBJECT
public:
    explicit WebHelpPageView(QWidget *parent = nullptr);
    void load(const QUrl &url) override;
    void setHtml(const QString &html) override;

    QWebEngineView *web;
};

// The one page of the dialog: the help page in a view that is always as tall
// as the page.
class TanimSayfasi : public QWidget {
    Q_OBJECT
public:
    // `key` is a page key; a null key shows the "no page" notice.
    explicit TanimSayfasi(const QString &key);

    // The address of a page key in the help folder `folder` (ending in "/"):
    // the file before the first "#", the fragment up to the second "#". A key
    // without "#" names the whole file, shown from its top. A null key gives
    // an empty address.
    static QUrl pageAddress(const QString &folder, const QString &key);

    // Makes the view of every new page; by default a WebHelpPageView.
    static std::function<HelpPageView *()> viewFactory;

    HelpPageView *view;
    QUrl address;

protected:
    void resizeEvent(QResizeEvent *event) override;
};

class TreeHelpDialog : public QDialog {
    Q_OBJECT
public:
    explicit TreeHelpDialog(const QString &title);

    // The page key of the first entry of `descriptions` with exactly this
    // title, or a null text.
    static QString getKey(const QString &title);

    QStackedWidget *pagesWidget;
    TanimSayfasi *page;
};
