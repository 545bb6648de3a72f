// The chat-bot's lessons about the editor itself (dialogues 300-399) against
// the program: every key they name is a key the real main window binds, a
// key named right after a command is that command's own key, a command said
// to be on a ribbon page is on that page, every button, menu or field named
// in bold is a text the program shows, every message quoted in italics is
// one the program writes, and every word the learner is told to type to the
// chat-bot reaches a lesson. So a renamed button or a moved shortcut fails
// here instead of misleading a learner. The editor map names these lessons.
#include "Components/ChatBotView/Messages.h"
#include "Components/ChatBotView/chatbot_db.h"
#include "Components/FindReplace/findreplacedialog.h"
#include "Components/TopMenu/Settings/settingsdialog.h"
#include "Components/TopMenu/tabmenu.h"
#include "Components/TopMenu/toolbar.h"
#include "chatbot_testutil.h"
#include "codeeditor.h"
#include "configuration.h"
#include "kivra.h"
#include "resources.h"
#include "tempprogramdir.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolBar>
#include <QtTest>
#include <map>
#include <memory>

using namespace Messages;

namespace {

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

struct Lesson {
    qlonglong id = 0;
    QString text; // every robot line of the script, code blocks removed
};

// A shown text as a learner reads it: no markup, one line, without the
// colon of a field label or the brackets of a link.
QString shown(QString s)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    s.remove(tags);
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s = s.simplified();
    while (s.endsWith(QLatin1Char(':')))
        s = s.left(s.size() - 1).trimmed();
    if (s.startsWith(QLatin1Char('[')) && s.endsWith(QLatin1Char(']')))
        s = s.mid(1, s.size() - 2).trimmed();
    return s;
}

// Every text the widgets under `root` show: titles, labels, buttons, tool
// tips, placeholders, tab and column titles, and the texts of their actions
// (a context-menu entry that shows its key after blanks gives both parts).
void collectShownTexts(QWidget *root, QSet<QString> &out)
{
    auto add = [&](const QString &s) {
        const QString t = shown(s);
        if (!t.isEmpty())
            out.insert(t);
    };
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        add(w->windowTitle());
        add(w->toolTip());
        if (auto *l = qobject_cast<QLabel *>(w))
            add(l->text());
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            add(b->text());
        if (auto *e = qobject_cast<QLineEdit *>(w))
            add(e->placeholderText());
        if (auto *g = qobject_cast<QGroupBox *>(w))
            add(g->title());
        if (auto *t = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < t->count(); ++i)
                add(t->tabText(i));
        if (auto *t = qobject_cast<QTableWidget *>(w))
            for (int i = 0; i < t->columnCount(); ++i)
                if (t->horizontalHeaderItem(i))
                    add(t->horizontalHeaderItem(i)->text());
    }
    QList<QAction *> actions = root->findChildren<QAction *>();
    for (QWidget *w : widgets)
        actions << w->actions();
    static const QRegularExpression gap(QStringLiteral("\\s{2,}"));
    for (QAction *a : actions)
        for (const QString &part : a->text().split(gap, Qt::SkipEmptyParts))
            add(part);
}

// The string literals of the program's sources, unescaped: the texts of
// dialogs that need a server or a running exam to be shown.
QStringList sourceLiterals()
{
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    QStringList out;
    QDirIterator it(TempProgramDir::sourceDir() + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString code = QString::fromUtf8(f.readAll());
        auto m = literal.globalMatch(code);
        while (m.hasNext()) {
            QString s = m.next().captured(1);
            s.replace(QStringLiteral("\\\""), QStringLiteral("\""));
            s.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
            s.replace(QStringLiteral("\\t"), QStringLiteral(" "));
            s.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
            out << s;
        }
    }
    return out;
}

// Whether `name` stands in `text` as a whole: not inside a longer word.
bool standsIn(const QString &text, const QString &name)
{
    for (int at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
        const int end = at + name.size();
        const bool openLeft = at == 0 || !text.at(at - 1).isLetter();
        const bool openRight = end >= text.size() || !text.at(end).isLetter();
        if (openLeft && openRight)
            return true;
    }
    return false;
}

bool isKey(const QString &span)
{
    static const QRegularExpression key(QStringLiteral("^(Ctrl\\+.+|F\\d{1,2})$"));
    return key.match(span).hasMatch();
}

// Bold spans that name no part of the window: keys, program code and the
// words the learner types to the chat-bot (all lower case, or holding code
// signs), error names and signs without letters.
bool namesNoWidget(const QString &span)
{
    static const QRegularExpression code(QStringLiteral("[()\"=]"));
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    return isKey(span) || span == QLatin1String("Enter") || span.contains(code) || span.toLower() == span ||
           span.endsWith(QLatin1String("Error")) || !span.contains(letter);
}

} // namespace

class TestChatbotEditorHelp : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramDir> m_dir;
    std::unique_ptr<kivra::MainWindow> m_window;
    QList<Lesson> m_lessons;
    QSet<QString> m_shown;
    QStringList m_literals;
    // The window's commands by the name the learner sees: their key and
    // the ribbon page they are on.
    std::map<QString, QKeySequence> m_keys;
    std::map<QString, QString> m_pages;

    QList<QRegularExpressionMatch> matches(const QString &pattern) const
    {
        QList<QRegularExpressionMatch> out;
        const QRegularExpression re(pattern);
        for (const Lesson &l : m_lessons) {
            auto it = re.globalMatch(l.text);
            while (it.hasNext())
                out << it.next();
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        kivraInitResources();
        m_dir = std::make_unique<TempProgramDir>(QStringList{u("Config"), u("Data"), u("qssfiles")});
        m_window = std::make_unique<kivra::MainWindow>();

        {
            chatbot_db::Connection conn;
            QSqlQuery q = conn.exec(u("SELECT Id, Dialog FROM Dialogs WHERE Id BETWEEN 300 AND 399 ORDER BY Id"));
            static const QRegularExpression pre(QStringLiteral("<pre>.*?</pre>"),
                                                QRegularExpression::DotMatchesEverythingOption);
            while (q.next()) {
                Lesson l;
                l.id = q.value(0).toLongLong();
                QStringList lines;
                for (const QString &line : q.value(1).toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                    lines << line.section(QLatin1Char(';'), 0, 0).remove(QRegularExpression(u("^\\.+")));
                l.text = lines.join(QLatin1Char('\n')).remove(pre);
                m_lessons << l;
            }
        }
        QVERIFY2(m_lessons.size() >= 20, "the editor lessons are missing from the dialogue database");

        // The ribbon's commands, with their keys and pages.
        auto *tabs = m_window->tab_widget->KivraTabs;
        for (QToolBar *bar : m_window->findChildren<QToolBar *>()) {
            QString page;
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i)->isAncestorOf(bar))
                    page = tabs->tabText(i);
            for (QAction *a : bar->actions()) {
                m_keys[a->text()] = a->shortcut();
                m_pages[a->text()] = page;
            }
        }
        // The close command is held off the ribbon; the run button stands
        // beside it with its tool tip as its name.
        for (QAction *a : m_window->toolbar->actions())
            m_keys[a->text()] = a->shortcut();
        m_keys[m_window->btnRun->toolTip()] = m_window->btnRun->shortcut();
        QVERIFY(m_keys.size() >= 18);

        collectShownTexts(m_window.get(), m_shown);
        SettingsDialog settings(m_window.get(), nullptr);
        collectShownTexts(&settings, m_shown);
        FindReplaceDialog find(m_window.get(), m_window->textPad.data());
        collectShownTexts(&find, m_shown);
        // The left menu's topics as the program reads them.
        QFile menus(m_dir->file(u("Data/TreeMenuFiles/menus.json")));
        QVERIFY(menus.open(QIODevice::ReadOnly));
        for (const QString &topic : QJsonDocument::fromJson(menus.readAll()).object().keys())
            m_shown.insert(shown(topic));
        m_literals = sourceLiterals();
        QVERIFY(m_literals.size() > 1000);
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_dir.reset();
    }

    // Every key a lesson names is bound by the program: a command of the
    // window, the editor's comment key, or the terminal's interrupt.
    void everyKeyIsBound()
    {
        int keys = 0;
        for (const auto &m : matches(u("<b>([^<]+)</b>"))) {
            const QString key = m.captured(1);
            if (!isKey(key))
                continue;
            ++keys;
            const QKeySequence seq(key, QKeySequence::PortableText);
            QVERIFY2(!seq.isEmpty(), qPrintable(key));
            bool bound = false;
            for (const auto &[name, shortcut] : m_keys)
                bound = bound || shortcut == seq;
            if (key == QLatin1String("Ctrl+K") || key == QLatin1String("Ctrl+C"))
                continue; // below: the editor's own key and the terminal's
            QVERIFY2(bound, qPrintable(u("no command of the window has the key ") + key));
        }
        QVERIFY(keys >= 30);
        // Ctrl+C stops the program only in its terminal window: a lesson
        // that names it says so.
        for (const Lesson &l : m_lessons)
            for (const QString &sentence : l.text.split(QRegularExpression(u("[.?!]\\s"))))
                if (sentence.contains(u("<b>Ctrl+C</b>")))
                    QVERIFY2(sentence.contains(u("terminal")) || l.text.contains(u("terminal penceresi")),
                             qPrintable(sentence));
    }

    // "Kaydet düğmesine bas ya da Ctrl+S", "Ayarlar düğmesine bas (F9)":
    // the key named right after a command is that command's key.
    void aKeyAfterACommandIsItsKey()
    {
        int pairs = 0;
        for (const auto &m : matches(u("<b>([^<]+)</b>([^<]{0,40}?)<b>((?:Ctrl\\+|F\\d)[^<]*)</b>"))) {
            const QString name = m.captured(1);
            const QString between = m.captured(2);
            if (between.contains(u(". ")) || between.contains(u(": ")) || !m_keys.count(name))
                continue;
            ++pairs;
            QVERIFY2(m_keys.at(name) == QKeySequence(m.captured(3), QKeySequence::PortableText),
                     qPrintable(name + u(" has the key ") + m_keys.at(name).toString() + u(", the lesson says ") +
                                m.captured(3)));
        }
        QVERIFY2(pairs >= 15, qPrintable(QString::number(pairs)));
    }

    // "şeridin Bulut sekmesindeki Öğretmene Gönder düğmesi": the command is
    // on that page of the ribbon.
    void aCommandIsOnThePageNamed()
    {
        int claims = 0;
        for (const auto &m : matches(u("<b>([^<]+)</b> sekmes\\w* <b>([^<]+)</b>"))) {
            const QString page = m.captured(1);
            const QString name = m.captured(2);
            if (!m_pages.count(name))
                continue;
            ++claims;
            QVERIFY2(m_pages.at(name) == page,
                     qPrintable(name + u(" is on the page ") + m_pages.at(name) + u(", not ") + page));
        }
        QVERIFY2(claims >= 10, qPrintable(QString::number(claims)));
    }

    // Every button, menu, field and window named in bold is a text the
    // program shows: one the window and its dialogs show when built, or
    // one the program's sources hold for the dialogs that need a server.
    void everyNamedPartIsShown()
    {
        int names = 0;
        for (const Lesson &l : m_lessons) {
            auto it = QRegularExpression(u("<b>([^<]+)</b>")).globalMatch(l.text);
            while (it.hasNext()) {
                const QString name = it.next().captured(1);
                if (namesNoWidget(name))
                    continue;
                ++names;
                bool found = m_shown.contains(name);
                for (int i = 0; !found && i < m_literals.size(); ++i)
                    found = standsIn(shown(m_literals.at(i)), name) || standsIn(m_literals.at(i), name);
                QVERIFY2(found, qPrintable(u("dialogue %1 names \"%2\", which the program does not show")
                                               .arg(l.id)
                                               .arg(name)));
            }
        }
        QVERIFY(names >= 80);
        // The ribbon itself is checked on the built window, not in the sources.
        for (const char *page : {"Dosya", "Ayarlar", "Bulut", "Yardım"})
            QVERIFY2(m_shown.contains(u(page)), page);
    }

    // A message quoted in italics (two words or more, as the program
    // begins it) is one the program writes; "…" stands for the file name
    // the program fills in.
    void everyQuotedMessageIsWritten()
    {
        int quotes = 0;
        static const QRegularExpression message(QStringLiteral("^(…|\\p{Lu})\\S*\\s\\S+"));
        for (const auto &m : matches(u("<i>([^<]+)</i>"))) {
            const QString quote = m.captured(1);
            if (!message.match(quote).hasMatch())
                continue;
            ++quotes;
            const QStringList pieces = quote.split(QChar(0x2026), Qt::SkipEmptyParts);
            bool found = false;
            for (int i = 0; !found && i < m_literals.size(); ++i) {
                const QString lit = shown(m_literals.at(i));
                int from = 0;
                bool all = true;
                for (const QString &p : pieces) {
                    const int at = lit.indexOf(p.trimmed(), from);
                    all = all && at >= 0;
                    from = at + 1;
                }
                found = all;
            }
            QVERIFY2(found, qPrintable(u("the program writes no message \"") + quote + u("\"")));
        }
        QVERIFY(quotes >= 6);
    }

    // "Bana pip yazarsan ... anlatırım": the word, typed alone, reaches a
    // lesson, and not the one that points to it.
    void wordsToTypeReachALesson()
    {
        LoadDialogButtons();
        int words = 0;
        for (const Lesson &l : m_lessons) {
            auto it = QRegularExpression(u("Bana (?:yalnızca )?<b>([^<]+)</b> yazarsan")).globalMatch(l.text);
            while (it.hasNext()) {
                const QString word = it.next().captured(1);
                ++words;
                MessagePtr got;
                chatbottest::captureStdout([&] { got = LoadMessage(word); });
                QVERIFY2(got, qPrintable(word));
                QVERIFY2(!l.text.startsWith(got->otherMessage), qPrintable(word));
            }
        }
        QVERIFY(words >= 5);
    }

    // Ctrl+K, which the comment lesson teaches, comments the line out and
    // back in, and the editor's menu shows it beside its entry.
    void theCommentKeyComments()
    {
        m_window->new_();
        kivra::CodeEditor *editor = m_window->textPad.data();
        QVERIFY(editor);
        bool listed = false;
        for (QAction *a : editor->actions())
            listed = listed || (a->text().startsWith(u("Yorum işareti ekle/sil")) && a->text().endsWith(u("Ctrl+K")));
        QVERIFY(listed);
        editor->setText(u("print(1)\n"));
        editor->setCursorPosition(0, 0);
        QTest::keyClick(editor, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(editor->text(), u("#print(1)\n"));
        QTest::keyClick(editor, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(editor->text(), u("print(1)\n"));
    }

    // The map names the editor lessons: each of its lesson names is a
    // topic of an editor dialogue, and each editor dialogue is on the map.
    void theMapNamesTheLessons()
    {
        // The lesson named by each row of the map, empty for a malformed row.
        auto lessonsOf = [](const QString &path) {
            QStringList lessons;
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                return lessons;
            for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
                if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                    continue;
                const QStringList cells = line.split(QLatin1Char('\t'));
                lessons << (cells.size() == 2 ? cells.at(1) : QString());
            }
            return lessons;
        };
        const QString src = TempProgramDir::sourceDir() + u("/tests/");
        QString error;
        const auto topics = chatbottest::topicIds(src + u("chatbot_sentences/topics.tsv"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QStringList map = lessonsOf(src + u("chatbot_map/editor.tsv"));
        QVERIFY(map.size() >= 25);
        QSet<qlonglong> mapped;
        for (const QString &name : map) {
            QVERIFY2(!name.isEmpty(), "a row of editor.tsv is not entry<TAB>lesson");
            QVERIFY2(topics.contains(name), qPrintable(name));
            const qlonglong id = topics.value(name);
            QVERIFY2(id >= 300 && id <= 399, qPrintable(name));
            mapped.insert(id);
        }
        for (const Lesson &l : m_lessons)
            QVERIFY2(mapped.contains(l.id), qPrintable(QString::number(l.id)));
    }
};

QTEST_MAIN(TestChatbotEditorHelp)
#include "tst_chatbot_editorhelp.moc"
