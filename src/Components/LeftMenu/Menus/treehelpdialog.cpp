/*
 * Resolves a topic title to a page key, turns the key into a local file address and shows that
 * page. Titles reach one program-wide table through TreeViewItemFill; the dialog looks its title
 * up there and hands the key to TanimSayfasi, which takes a view from viewFactory and loads the
 * address into it. The table must be filled before a dialog is built, because the lookup runs
 * once, in the constructor. A null key means "no page" at every step, while an empty key does not.
 */
#include "treehelpdialog.h"

#include "configuration.h"
#include "ui/sharedgl.h"

#include <QIcon>
#include <QLabel>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace treehelpdialog {

TitleTable descriptions;

void TitleTable::set(const QString &key, const QString &title)
{
    const auto it = m_index.constFind(key);
    if (it != m_index.constEnd()) {
        m_entries[*it].second = title;
        return;
    }
    // The size before the append is the position the new entry gets: with 3 entries, 3 is stored.
    // Entries are never removed singly or reordered, so stored positions stay valid.
    m_index.insert(key, m_entries.size());
    m_entries.append(qMakePair(key, title));
}

QString TitleTable::keyOf(const QString &title) const
{
    for (const auto &entry : m_entries) {
        // Titles are not indexed and may repeat, so the scan returns the earliest entry. A null
        // key found here is returned as an empty text, since null would read as a miss.
        if (entry.second == title)
            return entry.first.isNull() ? QString(QLatin1String("")) : entry.first;
    }
    return QString();
}

QString TitleTable::title(const QString &key) const
{
    const auto it = m_index.constFind(key);
    return it == m_index.constEnd() ? QString() : m_entries.at(*it).second;
}

void TitleTable::clear()
{
    m_entries.clear();
    m_index.clear();
}

void TreeViewItemFill(const TitleTable &des)
{
    for (const auto &entry : des.entries())
        descriptions.set(entry.first, entry.second);
}

} // namespace treehelpdialog

// ------------------------------------------------------------- the web view

WebHelpPageView::WebHelpPageView(QWidget *parent) : HelpPageView(parent), web(sharedgl::newWebView(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // `web` may be null; a notice then fills the layout, and load() and setHtml() test the
    // pointer.
    if (web)
        layout->addWidget(web);
    else
        layout->addWidget(sharedgl::unavailableNotice(this));
}

void WebHelpPageView::load(const QUrl &url)
{
    // Recorded even without a web view, so requestedUrl() still answers.
    m_url = url;
    if (web)
        web->load(url);
}

void WebHelpPageView::setHtml(const QString &html)
{
    if (web)
        web->setHtml(html);
}

// ------------------------------------------------------------------ the page

std::function<HelpPageView *()> TanimSayfasi::viewFactory = [] { return new WebHelpPageView; };

QUrl TanimSayfasi::pageAddress(const QString &folder, const QString &key)
{
    if (key.isNull())
        return QUrl();
    const int first = key.indexOf(QLatin1Char('#'));
    if (first < 0)
        return QUrl::fromLocalFile(folder + key);
    const QString file = key.left(first);
    // For "a.html#b#c", `first` is 6 and `second` is 8, so one character from position 7 is taken:
    // "b".
    const int second = key.indexOf(QLatin1Char('#'), first + 1);
    const QString anchor = second < 0 ? key.mid(first + 1) : key.mid(first + 1, second - first - 1);
    // fromLocalFile on the whole path, so that blanks, "%" or "#" in the
    // program folder's name stay part of the path.
    QUrl url = QUrl::fromLocalFile(folder + file);
    // A null fragment would drop the "#" from the address; an empty one keeps it.
    url.setFragment(anchor.isNull() ? QString(QLatin1String("")) : anchor);
    return url;
}

TanimSayfasi::TanimSayfasi(const QString &key) : QWidget(nullptr)
{
    auto *layout = new QVBoxLayout;
    // The view is exactly as tall as the page: no margins around it, and the
    // page asks for no height of its own, so that the dialog can shrink.
    layout->setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    view = viewFactory();
    Configuration c;
    const QString folder = Configuration::getHomeDir() + c.getHtmlHelpPath(QStringLiteral("html_help_path"));
    address = pageAddress(folder, key);
    if (address.isEmpty())
        view->setHtml(QStringLiteral(
            "<!DOCTYPE html><html lang=\"tr\"><head><meta charset=\"utf-8\"><title>Yardım Menüsü</title></head>"
            "<body style=\"font-family: sans-serif; margin: 40px;\">"
            "<p>Bu konu için bir yardım sayfası bulunamadı.</p></body></html>"));
    else
        view->load(address);
    layout->addWidget(view);
    layout->addStretch(1);
    setLayout(layout);
}

void TanimSayfasi::resizeEvent(QResizeEvent *event)
{
    view->setFixedHeight(height());
    QWidget::resizeEvent(event);
}

// ---------------------------------------------------------------- the dialog

QString TreeHelpDialog::getKey(const QString &title)
{
    return treehelpdialog::descriptions.keyOf(title);
}

TreeHelpDialog::TreeHelpDialog(const QString &title) : QDialog(nullptr)
{
    const QString key = getKey(title);
    setWindowTitle(QStringLiteral("Yardım Menüsü"));
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/helpwinIcon.png")));
    auto *layout = new QVBoxLayout;
    setLayout(layout);
    setModal(false);
    pagesWidget = new QStackedWidget;
    // Built without a parent; addWidget() passes ownership to the stack, which the layout gives to
    // the dialog, so all go together.
    page = new TanimSayfasi(key);
    pagesWidget->addWidget(page);
    layout->addWidget(pagesWidget);
}
