// The course map (tests/chatbot_map) against the shipped dialogue database:
// every entry of the map names a lesson that exists, every lesson added for
// the map answers some entry, every script builds into a conversation, and
// every code example of every lesson runs under the learner's interpreter,
// turtle drawings included (through a stand-in turtle that knows the real
// module's names, so a misspelt method fails as it would for the learner).
#include "Components/ChatBotView/Messages.h"
#include "Components/ChatBotView/chatbot_db.h"
#include "chatbot_testutil.h"
#include "tempprogramdir.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <memory>

using namespace Messages;
using chatbottest::captureStdout;
using chatbottest::u;

namespace {

QString sourceFile(const QString &relative)
{
    return TempProgramDir::sourceDir() + QLatin1Char('/') + relative;
}

// The lines of a tab-separated file without its comments and blank lines,
// each with its line number.
QList<QPair<int, QStringList>> tsvRows(const QString &path, QString *error)
{
    QList<QPair<int, QStringList>> rows;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = u("cannot open ") + path;
        return rows;
    }
    QTextStream in(&f);
    in.setCodec("UTF-8");
    int number = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++number;
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        rows.append({number, line.split(QLatin1Char('\t'))});
    }
    return rows;
}

// The code of a <pre> block as the learner sees it in the panel.
QString preText(QString html)
{
    html.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    html.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    html.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    html.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return html;
}

// A turtle module that draws nothing: every name the program uses must be a
// name of the real module (or of its Turtle and Screen), read from the real
// module's source, and a program that
// makes a turtle must end by keeping its window open, or the learner's
// drawing vanishes the moment it is done.
const char kTurtleStandIn[] = R"PY(
import ast, atexit, os, sys, sysconfig
# The names of the real module, read from its source: the interpreter here
# may lack the windowing library the real module needs at import.
with open(os.path.join(sysconfig.get_paths()["stdlib"], "turtle.py"), encoding="utf-8") as f:
    _tree = ast.parse(f.read())
_lists, _methods = {}, {}
for _node in _tree.body:
    if isinstance(_node, ast.Assign) and isinstance(_node.targets[0], ast.Name):
        try:
            _lists[_node.targets[0].id] = set(ast.literal_eval(_node.value))
        except (ValueError, TypeError, SyntaxError):
            pass
    elif isinstance(_node, ast.ClassDef):
        _methods[_node.name] = {n.name for n in _node.body if isinstance(n, ast.FunctionDef)}
_turtle = _lists["_tg_turtle_functions"].union(*(_methods[c] for c in ("TNavigator", "TPen", "RawTurtle")))
_screen = _lists["_tg_screen_functions"].union(*(_methods[c] for c in ("TurtleScreenBase", "TurtleScreen", "_Screen")))
_module = _turtle | _screen | _lists["_tg_classes"] | _lists["_tg_utilities"] | {"Terminator"}
_state = {"made": False, "kept": False}
_keeps = {"done", "mainloop", "exitonclick"}

def _stub(names, name):
    if name not in names:
        raise AttributeError("turtle has no attribute %r" % name)
    def call(*args, **kwargs):
        if name in _keeps:
            _state["kept"] = True
        return None
    return call

class Turtle:
    def __init__(self, *args, **kwargs):
        _state["made"] = True
    def __getattr__(self, name):
        return _stub(_turtle, name)

Pen = RawTurtle = Turtle

class _Screen:
    def __getattr__(self, name):
        return _stub(_screen, name)

def Screen():
    return _Screen()

def __getattr__(name):
    if name in _turtle:
        _state["made"] = True
    return _stub(_module, name)

def _check():
    if _state["made"] and not _state["kept"]:
        sys.stderr.write("the drawing window closes at once: no turtle.done()\n")
        sys.stderr.flush()
        os._exit(3)

atexit.register(_check)
)PY";

// The charting package is not installed here; its stand-in knows the
// calls the lessons use, checks that the two lists of a chart are as long
// as each other (the real package refuses them otherwise), and that the
// chart is shown or saved, or the learner sees nothing.
const char kPyplotStandIn[] = R"PY(
import atexit, os, sys
_state = {"drawn": False, "shown": False}

def _draw(*args, **kwargs):
    lists = [a for a in args if isinstance(a, (list, tuple, range))]
    if len(lists) >= 2 and len(lists[0]) != len(lists[1]):
        raise ValueError("x and y must have same first dimension")
    _state["drawn"] = True

plot = bar = barh = scatter = pie = hist = _draw

def _setting(*args, **kwargs):
    return None

title = xlabel = ylabel = grid = legend = figure = xticks = yticks = xlim = ylim = _setting

def show(*args, **kwargs):
    _state["shown"] = True

def savefig(name, *args, **kwargs):
    open(name, "wb").close()
    _state["shown"] = True

def _check():
    if _state["drawn"] and not _state["shown"]:
        sys.stderr.write("the chart is never shown: no plt.show()\n")
        sys.stderr.flush()
        os._exit(3)

atexit.register(_check)
)PY";

struct Run {
    bool finished = false;
    int status = -1;
    QString errors;
};

// A folder to run an example in: the stand-in turtle beside it, and the
// file the reading lessons open.
bool prepareExampleDir(const QString &dir)
{
    if (!QDir(dir).mkdir(u("standin")))
        return false;
    QFile turtle(dir + u("/standin/turtle.py"));
    if (!turtle.open(QIODevice::WriteOnly) || turtle.write(kTurtleStandIn) < 0)
        return false;
    turtle.close();
    if (!QDir(dir).mkpath(u("standin/matplotlib")))
        return false;
    QFile package(dir + u("/standin/matplotlib/__init__.py"));
    QFile pyplot(dir + u("/standin/matplotlib/pyplot.py"));
    if (!package.open(QIODevice::WriteOnly) || !pyplot.open(QIODevice::WriteOnly) ||
        pyplot.write(kPyplotStandIn) < 0)
        return false;
    package.close();
    pyplot.close();
    QFile table(dir + u("/notlar.csv"));
    if (!table.open(QIODevice::WriteOnly) || table.write("Ali,85\nAyşe,92\n") < 0)
        return false;
    table.close();
    QFile notes(dir + u("/notlar.txt"));
    if (!notes.open(QIODevice::WriteOnly) || notes.write("birinci satır\nikinci satır\n") < 0)
        return false;
    return true;
}

// Runs `code` as the learner's program in `dir`, with `typed` as what the
// learner types. The interpreter is isolated from the environment; the
// stand-in turtle is put first on the module path by the starter itself.
Run runExample(const QString &code, const QString &dir, const QByteArray &typed)
{
    QFile program(dir + u("/ornek.py"));
    if (!program.open(QIODevice::WriteOnly))
        return {};
    program.write(code.toUtf8());
    program.close();
    const QString starter = u("import runpy, sys\n"
                              "sys.path.insert(0, sys.argv[1])\n"
                              "runpy.run_path('ornek.py', run_name='__main__')\n");
    QProcess p;
    p.setWorkingDirectory(dir);
    QProcessEnvironment env;
    env.insert(u("PATH"), u("/usr/bin:/bin"));
    env.insert(u("PYTHONIOENCODING"), u("utf-8"));
    env.insert(u("HOME"), dir);
    p.setProcessEnvironment(env);
    // Warnings are errors: an invalid escape or "is" with a literal in a
    // lesson is a fault the learner would copy.
    p.start(u("/usr/bin/python3"), {u("-I"), u("-W"), u("error"), u("-c"), starter, dir + u("/standin")});
    if (!p.waitForStarted(10000))
        return {};
    p.write(typed);
    p.closeWriteChannel();
    Run r;
    r.finished = p.waitForFinished(15000);
    if (!r.finished) {
        p.kill();
        p.waitForFinished();
    }
    r.status = p.exitCode();
    r.errors = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace

class TstChatbotMap : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void entriesNameLessons();
    void newLessonsAnswerTheMap();
    void scriptsBuild();
    void examplesRun();
    void standInsCatchFaults_data();
    void standInsCatchFaults();

private:
    std::unique_ptr<TempProgramDir> m_dir;
    QHash<qlonglong, QString> m_scripts;
    QHash<QString, qlonglong> m_topics; // lesson name -> dialogue Id
};

void TstChatbotMap::initTestCase()
{
    m_dir = std::make_unique<TempProgramDir>(QStringList{u("Config")}, false);
    QVERIFY(QFile::exists(m_dir->file(u("Config/chatbot-database.db"))));
    {
        chatbot_db::Connection conn;
        QSqlQuery q = conn.exec(u("SELECT Id, Dialog FROM Dialogs"));
        while (q.next())
            m_scripts.insert(q.value(0).toLongLong(), q.value(1).toString());
    }
    QVERIFY(m_scripts.size() > 54);
    QString error;
    m_topics = chatbottest::topicIds(sourceFile(u("tests/chatbot_sentences/topics.tsv")), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TstChatbotMap::cleanupTestCase()
{
    m_dir.reset();
}

void TstChatbotMap::entriesNameLessons()
{
    const QDir dir(sourceFile(u("tests/chatbot_map")));
    const QStringList files = dir.entryList({u("*.tsv")}, QDir::Files, QDir::Name);
    QVERIFY(files.contains(u("python.tsv")));
    QSet<QString> entries;
    int python = 0;
    for (const QString &f : files) {
        QString error;
        const auto rows = tsvRows(dir.filePath(f), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const auto &row : rows) {
            const QString where = f + u(":") + QString::number(row.first) + u(": ") + row.second.join(u(" | "));
            QVERIFY2(row.second.size() == 2, qPrintable(where));
            const QString entry = row.second.at(0).trimmed();
            const QString lesson = row.second.at(1).trimmed();
            QVERIFY2(!entry.isEmpty() && entry == row.second.at(0), qPrintable(where));
            QVERIFY2(!entries.contains(entry.toLower()), qPrintable(u("twice: ") + where));
            entries.insert(entry.toLower());
            QVERIFY2(m_topics.contains(lesson), qPrintable(u("no such lesson: ") + where));
            QVERIFY2(m_scripts.contains(m_topics.value(lesson)),
                     qPrintable(u("the lesson's dialogue is not in the database: ") + where));
            if (f == u("python.tsv"))
                ++python;
        }
    }
    QVERIFY2(python >= 100, qPrintable(QString::number(python)));
}

void TstChatbotMap::newLessonsAnswerTheMap()
{
    // A lesson written for the map answers at least one of its entries; a
    // lesson no entry names was written for no topic of the course.
    QSet<QString> named;
    const QDir dir(sourceFile(u("tests/chatbot_map")));
    for (const QString &f : dir.entryList({u("*.tsv")}, QDir::Files)) {
        QString error;
        for (const auto &row : tsvRows(dir.filePath(f), &error))
            named.insert(row.second.value(1).trimmed());
    }
    int newLessons = 0;
    for (auto it = m_topics.constBegin(); it != m_topics.constEnd(); ++it) {
        if (it.value() < 100)
            continue;
        ++newLessons;
        QVERIFY2(named.contains(it.key()), qPrintable(it.key()));
    }
    QVERIFY(newLessons >= 40);
}

void TstChatbotMap::scriptsBuild()
{
    // Every dialogue builds into a conversation in which each option leads
    // to a step of its own, and the builder reports nothing.
    for (auto it = m_scripts.constBegin(); it != m_scripts.constEnd(); ++it) {
        const QByteArray where = "dialogue " + QByteArray::number(it.key());
        MessagePtr first;
        const QByteArray out = captureStdout([&] { first = BuildMessageTree(it.value()); });
        QVERIFY2(out.isEmpty(), where + ": " + out);
        QVERIFY2(first, where);
        QVERIFY2(!first->otherMessage.trimmed().isEmpty(), where);
        // An apostrophe escaped twice in the SQL file reaches the learner as
        // two ("Python''da").
        QVERIFY2(!it.value().contains(u("''")), where);
        int steps = 0;
        std::vector<Message *> todo{first.get()};
        while (!todo.empty()) {
            Message *step = todo.back();
            todo.pop_back();
            ++steps;
            QVERIFY2(!step->otherMessage.trimmed().isEmpty(), where);
            if (step->userOptions == QStringList{QString()})
                continue;
            QVERIFY2(step->messageLinks, where);
            QCOMPARE(step->messageLinks->size(), static_cast<size_t>(step->userOptions.size()));
            for (Message *next : *step->messageLinks) {
                QVERIFY2(next, where);
                todo.push_back(next);
            }
        }
        // An opening and at least two ways on from it.
        QVERIFY2(steps >= 3, where);
    }
}

void TstChatbotMap::examplesRun()
{
    // What the learner types at input(): a password, numbers up to ten,
    // then 0, then the q that ends a loop waiting for it.
    const QByteArray typed = "1234\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n0\nq\n";
    static const QRegularExpression pre(QStringLiteral("<pre>(.*?)</pre>"));
    static const QRegularExpression shownError(QStringLiteral("#\\s*(\\w+Error)\\s*$"),
                                               QRegularExpression::MultilineOption);
    int examples = 0;
    int turtles = 0;
    QList<qlonglong> ids = m_scripts.keys();
    std::sort(ids.begin(), ids.end());
    for (const qlonglong id : ids) {
        QStringList seen;
        auto it = pre.globalMatch(m_scripts.value(id));
        while (it.hasNext()) {
            const QString code = preText(it.next().captured(1));
            const QByteArray where = "dialogue " + QByteArray::number(id) + ":\n" + code.toUtf8();
            QVERIFY2(!seen.contains(code), "the same example twice in " + where);
            seen << code;
            // A terminal command the lesson tells the learner to type there.
            if (code.startsWith(u("pip ")))
                continue;
            QTemporaryDir dir;
            QVERIFY(dir.isValid());
            QVERIFY(prepareExampleDir(dir.path()));
            const Run r = runExample(code, dir.path(), typed);
            QVERIFY2(r.finished, "does not end: " + where);
            const auto shown = shownError.match(code);
            if (shown.hasMatch()) {
                QVERIFY2(r.status != 0, "the error it shows does not happen: " + where);
                const QStringList lines = r.errors.trimmed().split(QLatin1Char('\n'));
                QVERIFY2(lines.last().startsWith(shown.captured(1)), qPrintable(r.errors + where));
            } else {
                QVERIFY2(r.status == 0, qPrintable(r.errors + QString::fromUtf8(where)));
            }
            if (code.contains(u("import turtle")))
                ++turtles;
            ++examples;
        }
    }
    QVERIFY2(examples >= 150, qPrintable(QString::number(examples)));
    QVERIFY2(turtles >= 8, qPrintable(QString::number(turtles)));
}

void TstChatbotMap::standInsCatchFaults_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("runs");
    QTest::newRow("a square") << u("import turtle\nt = turtle.Turtle()\nfor i in range(4):\n"
                                   "    t.forward(50)\n    t.left(90)\nturtle.done()\n")
                              << true;
    QTest::newRow("a screen") << u("import turtle\ns = turtle.Screen()\ns.bgcolor('black')\n"
                                   "turtle.forward(10)\ns.exitonclick()\n")
                              << true;
    QTest::newRow("a misspelt method") << u("import turtle\nt = turtle.Turtle()\nt.fowrard(50)\nturtle.done()\n")
                                       << false;
    QTest::newRow("a misspelt function") << u("import turtle\nturtle.forwad(50)\nturtle.done()\n") << false;
    QTest::newRow("the window closes") << u("import turtle\nt = turtle.Turtle()\nt.forward(50)\n") << false;
    const QString chart = u("import matplotlib.pyplot as plt\n");
    QTest::newRow("a chart shown") << chart + u("plt.plot([1, 2, 3], [1, 4, 9])\nplt.title('Kare')\nplt.show()\n") << true;
    QTest::newRow("a chart saved") << chart + u("plt.bar(['a', 'b'], [3, 5])\nplt.savefig('g.png')\n") << true;
    QTest::newRow("lists of two lengths") << chart + u("plt.plot([1, 2, 3], [1, 4])\nplt.show()\n") << false;
    QTest::newRow("a chart never shown") << chart + u("plt.plot([1, 2], [3, 4])\n") << false;
    QTest::newRow("a misspelt chart call") << chart + u("plt.plto([1, 2], [3, 4])\nplt.show()\n") << false;
}

void TstChatbotMap::standInsCatchFaults()
{
    // The stand-ins are what let the examples above run: they must pass a
    // sound drawing or chart and fail the faults a learner would meet.
    QFETCH(QString, code);
    QFETCH(bool, runs);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(prepareExampleDir(dir.path()));
    const Run r = runExample(code, dir.path(), QByteArray());
    QVERIFY(r.finished);
    QVERIFY2((r.status == 0) == runs, qPrintable(r.errors));
}

QTEST_GUILESS_MAIN(TstChatbotMap)
#include "tst_chatbot_map.moc"
