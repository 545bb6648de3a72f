// The help menu's shipped content: the category file, the topic files and
// their help pages, as the built program folder holds them. Every page key
// leads to a page and an anchor, titles are unique, the pages cannot be
// mistaken for the editor's help-word pages, every snippet compiles and runs
// with the real interpreter, and the chat-bot's help links name real titles.
#include "Components/LeftMenu/Menus/leftmenu.h"
#include "resources.h"
#include "tempprogramdir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using nlohmann::ordered_json;

namespace {

// Checks the help menu's data as one chain: the menu file names topic files, their keys name pages
// and anchors, and the strings inside them are code snippets. initTestCase() walks that chain once
// and fills the shared lists, which the test slots then only read. Structure is checked here
// through the readers in leftmenu, while compiling and running the code is left to a Python script
// started by runChecker(), which answers with its exit code and a count on its first output line.
QString fromUtf8(const std::string &s)
{
    return QString::fromUtf8(s.data(), int(s.size()));
}

QString readText(const QString &path)
{
    QFile f(path);
    // An unreadable file and an empty one look the same to the callers: both give an empty string,
    // on which they fail or skip.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Walks a topic value: every subtopic name and every snippet.
void collect(const ordered_json &value, const QString &where, QStringList &subtopics,
             QList<QPair<QString, QString>> &snippets)
{
    // Objects are walked to any depth and each key is noted as a subtopic; other kinds of value
    // except strings are ignored. For example, {"A": {"B": "x = 1"}} under "f: T" adds the
    // subtopics A and B and one snippet placed at "f: T / A / B". A topic that is itself a string
    // adds a snippet and no subtopic.
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            const QString name = fromUtf8(it.key());
            subtopics << name;
            collect(it.value(), where + " / " + name, subtopics, snippets);
        }
    } else if (value.is_string()) {
        snippets.append({where, fromUtf8(value.get<std::string>())});
    }
}

// The interpreter-side checks live in tst_helpcontent_check.py beside this file.
QString checkerScript()
{
    return TempProgramDir::sourceDir() + "/tests/tst_helpcontent_check.py";
}

} // namespace

class TestHelpContent : public QObject {
    Q_OBJECT
private:
    // Both paths end with a slash, as file names are appended to them directly.
    QString treeDir, helpDir;
    // The ordered type keeps the order of the file, on which the pairing with topicFiles by index
    // depends.
    ordered_json menus;
    QStringList topicFiles;
    // Page key and title of every top-level topic, in order.
    QList<leftmenu::TopicName> topics;
    QStringList subtopics;
    // Each pair holds the place of the snippet, for messages, and then its code.
    QList<QPair<QString, QString>> snippets;

    // Runs the checker over `files`; fails the test with its report.
    void runChecker(const QString &mode, const QStringList &files, int expectedCount)
    {
        QProcess python;
        // The -I option isolates Python from its environment variables and the user's own
        // packages, so the result does not depend on who runs the test.
        python.start("/usr/bin/python3", QStringList{"-I", checkerScript(), mode} + files);
        // Waits up to ten minutes. It also returns false when the interpreter could not be
        // started.
        QVERIFY2(python.waitForFinished(600000), "the interpreter did not finish");
        const QString out = QString::fromUtf8(python.readAllStandardOutput());
        const QString err = QString::fromUtf8(python.readAllStandardError());
        // The exit code means something only after a normal exit, so a crash is tested for
        // separately.
        QVERIFY2(python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0,
                 qPrintable(out + err));
        // The count shows that the script saw as many snippets as collect() did. A negative
        // expectation turns the comparison off, and a first line that is no number reads as 0.
        if (expectedCount >= 0)
            QCOMPARE(out.section('\n', 0, 0).toInt(), expectedCount);
    }

private slots:
    void initTestCase()
    {
        kivraInitResources();
        treeDir = TempProgramDir::buildProgramDir() + "/Data/TreeMenuFiles/";
        helpDir = TempProgramDir::buildProgramDir() + "/Data/HtmlHelpFiles/";
        // The program's own reader: document order, no byte-order mark.
        menus = leftmenu::readJsonObjectFile(treeDir + "menus.json");
        for (auto it = menus.begin(); it != menus.end(); ++it) {
            const QString file = fromUtf8(it.value()["jsonfile"].get<std::string>());
            topicFiles << file;
            const ordered_json doc = leftmenu::readTopicFile(treeDir + file);
            for (auto t = doc.begin(); t != doc.end(); ++t) {
                // The topic must be appended before collect() is called, because the place text is
                // built from topics.last().
                topics << leftmenu::splitTopicName(fromUtf8(t.key()));
                collect(t.value(), file + ": " + topics.last().title, subtopics, snippets);
            }
        }
    }

    void categories()
    {
        QVERIFY2(menus.size() >= 8 && menus.size() <= 10, qPrintable(QString::number(menus.size())));
        int forced = 0;
        QSet<QString> files;
        for (auto it = menus.begin(); it != menus.end(); ++it) {
            const QString caption = fromUtf8(it.key());
            const ordered_json &v = it.value();
            QVERIFY2(v["jsonfile"].is_string() && v["icon"].is_string(), qPrintable(caption));
            const QString icon = fromUtf8(v["icon"].get<std::string>());
            QVERIFY2(icon.startsWith(":/icon/images/") && !QPixmap(icon).isNull(), qPrintable(icon));
            // Only the presence of the key counts here, not its value.
            if (v.contains("forceNewPage"))
                ++forced;
            files << fromUtf8(v["jsonfile"].get<std::string>());
            // A caption breaks into at most two lines under its picture.
            QVERIFY2(caption.count('\n') <= 1, qPrintable(caption));
        }
        QVERIFY(forced >= 1);
        // The set drops duplicates, so equal sizes mean that no two categories share a topic file.
        QCOMPARE(files.size(), int(menus.size()));
    }

    void topicsPerCategory()
    {
        for (const QString &file : topicFiles) {
            const ordered_json doc = leftmenu::readTopicFile(treeDir + file);
            // size() counts the top-level topics only; the total below covers snippets at every
            // depth.
            QVERIFY2(doc.size() >= 5 && doc.size() <= 10, qPrintable(file));
        }
        QVERIFY2(snippets.size() >= 150 && snippets.size() <= 250, qPrintable(QString::number(snippets.size())));
    }

    void categoryNamesAreTopicTitles()
    {
        // The chat-bot links to a category by its name: each category's first
        // topic carries the caption without its line break as its title.
        int i = 0;
        for (auto it = menus.begin(); it != menus.end(); ++it, ++i) {
            const ordered_json doc = leftmenu::readTopicFile(treeDir + topicFiles.at(i));
            QString caption = fromUtf8(it.key());
            // A caption "A\nB" must therefore match the title "A B".
            caption.replace('\n', ' ');
            QCOMPARE(leftmenu::splitTopicName(fromUtf8(doc.begin().key())).title, caption);
        }
    }

    void everyPageKeyLeadsToAnAnchor()
    {
        static const QRegularExpression idPattern("\\bid=\"([^\"]+)\"");
        static const QRegularExpression linkPattern("href=\"#([^\"]+)\"");
        QHash<QString, QSet<QString>> anchorsOfPage;
        for (const leftmenu::TopicName &t : topics) {
            QVERIFY2(t.key != t.title, qPrintable(t.title)); // a blank splits them
            const int hash = t.key.indexOf('#');
            // The first test rejects a key with no # (index -1) and one with no page name (index
            // 0); the second rejects a further #. The split below relies on both: konu_x.html#y
            // gives the page konu_x.html and the anchor y.
            QVERIFY2(hash > 0 && t.key.indexOf('#', hash + 1) < 0, qPrintable(t.key));
            const QString page = t.key.left(hash), anchor = t.key.mid(hash + 1);
            // Each page is read, and its inner links checked, only at the first topic that names
            // it; later topics use the stored anchors.
            if (!anchorsOfPage.contains(page)) {
                const QString text = readText(helpDir + page);
                QVERIFY2(!text.isEmpty(), qPrintable("no page " + page));
                QVERIFY2(text.contains("<meta charset=\"utf-8\">"), qPrintable(page));
                QSet<QString> ids;
                for (auto m = idPattern.globalMatch(text); m.hasNext();)
                    ids << m.next().captured(1);
                // Runs after all ids are collected, since a link may point to an anchor further
                // down the page.
                for (auto m = linkPattern.globalMatch(text); m.hasNext();) {
                    const QString target = m.next().captured(1);
                    QVERIFY2(ids.contains(target), qPrintable(page + ": #" + target));
                }
                anchorsOfPage.insert(page, ids);
            }
            QVERIFY2(anchorsOfPage.value(page).contains(anchor), qPrintable(t.key));
        }
        // One page per category.
        QCOMPARE(anchorsOfPage.size(), topicFiles.size());
    }

    void titlesAreUnique()
    {
        QSet<QString> titles, keys;
        for (const leftmenu::TopicName &t : topics) {
            QVERIFY2(!titles.contains(t.title), qPrintable("title twice: " + t.title));
            // Topics may share a page, but not the same anchor on it, as the key includes both.
            QVERIFY2(!keys.contains(t.key), qPrintable("page key twice: " + t.key));
            titles << t.title;
            keys << t.key;
        }
        // A subtopic named like a title would be opened as a top-level topic.
        for (const QString &name : qAsConst(subtopics))
            QVERIFY2(!titles.contains(name), qPrintable("subtopic named like a title: " + name));
    }

    void pagesCannotBeMistakenForHelpWordPages()
    {
        QSet<QString> ours;
        for (const leftmenu::TopicName &t : topics)
            ours << t.key.left(t.key.indexOf('#'));
        // Comes before the skip below, so the naming rule is checked even when the word list is
        // absent.
        for (const QString &page : qAsConst(ours))
            QVERIFY2(page.startsWith("konu_") && page.endsWith(".html"), qPrintable(page));

        const QString listPath = helpDir + "HelpKeyValueList.json";
        if (!QFileInfo::exists(listPath))
            QSKIP("The editor's help-word list is not in the program folder");
        const ordered_json words = leftmenu::readJsonObjectFile(listPath);
        for (auto it = words.begin(); it != words.end(); ++it) {
            const QString word = fromUtf8(it.key());
            // A word can lead to a page in two ways, by its own name with .html added or by a
            // string value, so both are compared.
            QVERIFY2(!ours.contains(word + ".html"), qPrintable(word));
            if (it.value().is_string())
                QVERIFY2(!ours.contains(fromUtf8(it.value().get<std::string>())), qPrintable(word));
        }
    }

    void snippetsCompile()
    {
        QStringList files;
        for (const QString &f : qAsConst(topicFiles))
            files << treeDir + f;
        runChecker("compile", files, snippets.size());
    }

    void snippetsRun()
    {
        QStringList files;
        for (const QString &f : qAsConst(topicFiles))
            files << treeDir + f;
        // A failed check inside runChecker() returns only from that helper, so the call stands
        // last and nothing goes on after a failure.
        runChecker("run", files, snippets.size());
    }

    void pageExamplesCompile()
    {
        QStringList pages;
        for (const QString &name : QDir(helpDir).entryList({"konu_*.html"}, QDir::Files))
            pages << helpDir + name;
        // The pattern takes the pages from the disk, so one that no topic names also raises this
        // count.
        QCOMPARE(pages.size(), topicFiles.size());
        // The number of examples in the pages is not known here, hence -1; only the exit code
        // decides.
        runChecker("pages", pages, -1);
    }

    void chatBotLinksNameTitles()
    {
        const QString sql = readText(TempProgramDir::sourceDir() + "/data/Config/chatbot-database.sql");
        if (sql.isEmpty())
            QSKIP("The chat-bot's dialogue database is not in the source tree");
        QSet<QString> titles;
        for (const leftmenu::TopicName &t : topics)
            titles << t.title;
        static const QRegularExpression link("<a\\s+href\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')");
        int links = 0;
        for (const QString &line : sql.split('\n')) {
            if (line.trimmed().startsWith("--"))
                continue;
            for (auto m = link.globalMatch(line); m.hasNext();) {
                const QRegularExpressionMatch match = m.next();
                // Just one of the two groups takes part in a match, depending on the kind of
                // quote; the other is null.
                const QString target = match.captured(1).isNull() ? match.captured(2) : match.captured(1);
                // Links out of the program are not help-page titles.
                if (target.contains("://"))
                    continue;
                ++links;
                QVERIFY2(titles.contains(target), qPrintable("no topic titled: " + target));
            }
        }
        // Keeps the test from passing when the pattern finds no link to a title at all.
        QVERIFY(links > 0);
    }
};

QTEST_MAIN(TestHelpContent)
#include "tst_helpcontent.moc"
