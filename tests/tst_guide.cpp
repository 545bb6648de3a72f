// test-labels: web
// The learner's guide (Data/HtmlHelpFiles/KiVraKilavuz): every page and
// picture it links to is shipped and every shipped picture is shown; the help
// command of the ribbon opens its first page in the help dialog, and every
// page loads there with all its pictures drawn.
#include "Components/TopMenu/Help/helpdialog.h"
#include "Components/TopMenu/toolbar.h"
#include "kivra.h"
#include "resources.h"
#include "tempprogramdir.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>
#include <memory>

namespace {

// Checks the guide twice: as plain files, by matching patterns in the HTML text, and as rendered
// pages inside the real help dialog. The file test reads the built program folder, while the
// dialog test loads its pages from Configuration::getHomeDir(). Both take their page list from
// pages(), so a page added to the folder is covered with no change here. The dialog test works
// inside a runner that must be installed before the help action is triggered; what goes wrong
// there is gathered in a list and judged after the trigger returns.
const QString kFolder = QStringLiteral("Data/HtmlHelpFiles/KiVraKilavuz");

QString guideDir()
{
    return TempProgramDir::buildProgramDir() + QLatin1Char('/') + kFolder;
}

QStringList pages()
{
    // Gives bare file names sorted by name. A missing folder gives an empty list, which the check
    // for index.html then reports.
    return QDir(guideDir()).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The values of one attribute on the page, in order.
QStringList attributes(const QString &html, const QString &name)
{
    QStringList out;
    // Only values in double quotes are found, and the captured text excludes the quotes:
    // href="a.html#b" yields a.html#b.
    const QRegularExpression re(QStringLiteral("\\b%1=\"([^\"]*)\"").arg(name));
    auto it = re.globalMatch(html);
    while (it.hasNext())
        out << it.next().captured(1);
    return out;
}

// Runs a script on the page and waits for its answer.
QVariant evaluate(QWebEnginePage *page, const QString &script)
{
    QVariant result;
    bool done = false;
    page->runJavaScript(script, [&](const QVariant &v) {
        result = v;
        done = true;
    });
    // runJavaScript() returns before the answer exists, so the event loop has to keep running
    // until the callback sets done. With no answer in ten seconds the caller gets an invalid
    // QVariant.
    QTest::qWaitFor([&] { return done; }, 10000);
    return result;
}

// The pictures of the page that are not drawn (still loading or broken).
const char *const kBrokenPictures =
    "Array.from(document.images).filter(function (i) { return !(i.complete && i.naturalWidth > 0); })"
    ".map(function (i) { return i.getAttribute('src'); }).join(',')";

} // namespace

class TestGuide : public QObject {
    Q_OBJECT

private slots:
    void pagesAndPicturesAreShipped()
    {
        const QStringList html = pages();
        // An index and five to ten pages.
        QVERIFY2(html.contains(QStringLiteral("index.html")), qPrintable(html.join(QLatin1Char(' '))));
        QVERIFY2(html.size() >= 6 && html.size() <= 11, qPrintable(html.join(QLatin1Char(' '))));

        QSet<QString> shown;
        for (const QString &page : html) {
            const QString text = readText(guideDir() + QLatin1Char('/') + page);
            QVERIFY2(text.contains(QStringLiteral("<html lang=\"tr\">")), qPrintable(page));
            QVERIFY2(text.contains(QStringLiteral("<meta charset=\"utf-8\">")), qPrintable(page));
            QVERIFY2(text.contains(QStringLiteral("<title>")), qPrintable(page));
            // Every page reaches every other one.
            const QStringList links = attributes(text, QStringLiteral("href"));
            // The inner loop includes the page itself, so each page must also link to itself. The
            // match is on the whole href, so a link to other.html#part alone does not count.
            for (const QString &other : html)
                QVERIFY2(links.contains(other), qPrintable(page + QStringLiteral(" has no link to ") + other));
            for (const QString &href : links) {
                // Cuts the anchor off before the file check: a.html#b becomes a.html, while #b
                // becomes empty and is skipped as a link within the page.
                const QString file = href.section(QLatin1Char('#'), 0, 0);
                if (file.isEmpty() || href.contains(QStringLiteral("://")))
                    continue;
                QVERIFY2(QFileInfo::exists(guideDir() + QLatin1Char('/') + file),
                         qPrintable(page + QStringLiteral(" links to a missing file: ") + href));
            }
            for (const QString &src : attributes(text, QStringLiteral("src"))) {
                QVERIFY2(QFileInfo::exists(guideDir() + QLatin1Char('/') + src),
                         qPrintable(page + QStringLiteral(" shows a missing picture: ") + src));
                shown.insert(src);
            }
            // Every picture says what it shows.
            QCOMPARE(text.count(QStringLiteral("<img ")), attributes(text, QStringLiteral("alt")).size());
        }
        // No picture is shipped that no page shows, and none is large.
        const QStringList pictures = QDir(guideDir() + QStringLiteral("/resimler")).entryList(QDir::Files);
        QVERIFY(pictures.size() >= 10);
        for (const QString &p : pictures) {
            QVERIFY2(p.endsWith(QLatin1String(".png")), qPrintable(p));
            // entryList() gives bare names, but the src values are relative to the guide folder,
            // so the subfolder is put back in front before the lookup.
            QVERIFY2(shown.contains(QStringLiteral("resimler/") + p), qPrintable(QStringLiteral("not shown: ") + p));
            QVERIFY2(QFileInfo(guideDir() + QStringLiteral("/resimler/") + p).size() < 300 * 1024, qPrintable(p));
        }
    }

    void helpCommandOpensTheGuide()
    {
        kivraInitResources();
        // Declared before the window so that it is destroyed after it; the window never outlives
        // its program folder.
        TempProgramDir dir({QStringLiteral("qssfiles"), QStringLiteral("Data")});
        auto w = std::make_unique<kivra::MainWindow>();

        QStringList problems;
        QString firstTitle;
        int opened = 0;
        // Problems are collected in a list because QVERIFY expands to a plain return, which a
        // lambda returning int cannot contain. The lambda holds references to this method's
        // locals.
        kivra::MainWindow::setDialogRunner([&](QDialog *dialog) {
            ++opened;
            auto *help = qobject_cast<HelpDialog *>(dialog);
            if (!help || !help->view) {
                problems << QStringLiteral("the help command did not open the help dialog with a page view");
                return 0;
            }
            QWebEngineView *view = help->view;
            dialog->show();
            // The first page: loaded by the command itself.
            const bool first = QTest::qWaitFor(
                [&] {
                    // The title alone is not enough, as it can be set while the document is still
                    // loading. The script is run only once the title matches.
                    return view->title() == QStringLiteral("KiVra Kod Editörü Kılavuzu")
                           && evaluate(view->page(), QStringLiteral("document.readyState")).toString()
                                  == QLatin1String("complete");
                },
                20000);
            if (!first)
                problems << QStringLiteral("the first page did not load: ") + view->url().toString();
            firstTitle = view->title();
            if (!view->url().toLocalFile().endsWith(kFolder + QStringLiteral("/index.html")))
                problems << QStringLiteral("the help command opened ") + view->url().toString();
            // Then every page, with its pictures.
            for (const QString &page : pages()) {
                // Created before load() so that the signal cannot be missed, and anew for each
                // page so that last() belongs to this load.
                QSignalSpy loaded(view, &QWebEngineView::loadFinished);
                view->load(QUrl::fromLocalFile(Configuration::getHomeDir() + kFolder + QLatin1Char('/') + page));
                if (!loaded.wait(20000) || !loaded.last().at(0).toBool()) {
                    problems << page + QStringLiteral(": not loaded");
                    continue;
                }
                QString broken;
                // Asks again until the list of undrawn pictures is empty or ten seconds pass. The
                // last answer stays in broken for the report.
                QTest::qWaitFor([&] {
                    broken = evaluate(view->page(), QString::fromLatin1(kBrokenPictures)).toString();
                    return broken.isEmpty();
                }, 10000);
                if (!broken.isEmpty())
                    problems << page + QStringLiteral(": pictures not drawn: ") + broken;
                if (!view->title().contains(QStringLiteral("KiVra Kod Editörü Kılavuzu")))
                    problems << page + QStringLiteral(": title ") + view->title();
            }
            dialog->close();
            return 0;
        });
        // The learner's way: the ribbon's "Yardım" button.
        w->toolbar->helpAction->trigger();
        // Removes the runner before the locals it refers to go out of scope.
        kivra::MainWindow::setDialogRunner(nullptr);
        // Without this count, a command that opened no dialog would leave problems empty and pass
        // the next check.
        QCOMPARE(opened, 1);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QCOMPARE(firstTitle, QStringLiteral("KiVra Kod Editörü Kılavuzu"));
    }
};

QTEST_MAIN(TestGuide)
#include "tst_guide.moc"
