// The editor keeps its help-word marks, the word a click opens, its
// character count and the outline up to date edit by edit. After every edit
// of a seeded random run they must equal what a computation over the whole
// text gives: typing, Return, Backspace and Delete keys, pastes (CRLF
// included), line joins, undo and redo, Replace All, whole-text
// replacements, the line separators the outline knows, Turkish letters and
// help words that overlap each other and themselves.
#include "Components/FindReplace/findreplacedialog.h"
#include "codeeditor.h"
#include "codeeditor_testhost.h"
#include "resources.h"
#include "tempprogramdir.h"
#include "textrules.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <memory>
#include <random>

using codeeditor::CodeEditor;

namespace {

// Help words that overlap each other ("pri" and "print", "in" inside
// "print"), that overlap themselves ("aa", "aba"), that start alike, that are
// Turkish, and an empty one.
const char *const kWords = R"({"print": "print.html", "pri": "pri.html", "in": "in.html", "aa": "aa.html",
 "aba": "aba.html", "için": "icin.html", "ğ": "g.html", "nt": "nt.html", "def": "def.html", "": "bos.html",
 "print(": "call.html"})";

// The marks of a whole-text marking: every help word searched byte-wise from
// the start, each search going on after the occurrence it found; a start
// shared by several words belongs to the last of them.
struct WholeText {
    QByteArray bytes;
    QMap<int, QString> starts;
    QVector<bool> marked;

    WholeText(const QString &text, const QVector<QPair<QString, QString>> &words) : bytes(text.toUtf8())
    {
        marked.fill(false, bytes.size());
        for (const auto &entry : words) {
            const QByteArray key = entry.first.toUtf8();
            if (key.isEmpty())
                continue;
            for (int pos = bytes.indexOf(key); pos >= 0; pos = bytes.indexOf(key, pos + key.size())) {
                starts[pos] = entry.first;
                for (int i = pos; i < pos + key.size(); ++i)
                    marked[i] = true;
            }
        }
    }

    // The word a click at `position` opens: the last marked start at or
    // before it whose word covers it.
    QString clicked(int position) const
    {
        if (position >= marked.size() || !marked[position])
            return QString();
        for (auto it = starts.upperBound(position); it != starts.begin();) {
            --it;
            if (it.key() + it.value().toUtf8().size() > position)
                return it.value();
        }
        return QString();
    }
};

// Pieces the edits insert: help words and their parts, line breaks of every
// kind the outline counts, headers, Turkish letters.
const QStringList kPieces = {
    "print", "pri", "nt(", "in", "a", "aa", "ab", "aba", "için", "ğ", "ç", "İ", "def f():\n", "class K:\n",
    "    def g(self):\n", "\n", "\r\n", "\r", QString(QChar(0x0B)), QString(QChar(0x0C)),
    QString(QChar(0x1C)), QString(QChar(0x1D)), QString(QChar(0x1E)), QString(QChar(0x85)),
    QString(QChar(0x2028)), QString(QChar(0x2029)), "x = 1\nprint(x)\n", "def h():\r\n    return 2\r\n",
    "  def  k():  \n", "pr", "int", "ba", "def ", " ", "\t", "#", "ğüşıöç", QString::fromUtf8("\xF0\x9F\x90\x8D"),
};

// Lines of the texts Replace All runs on: help words that overlap, Turkish
// letters in both cases, a fold block, a line longer than the view.
const QStringList kReplaceLines = {
    "def f(n):", "    print(n)  # için", "    aa = 'ğ' + \"aba\"", "İi ıI şŞ çÇ ğĞ", "\tfor k in range(len(aa)):",
    "", "class Aba:", "    def g(self): return 'abababa'", "pri nt print( print",
    "x = '" + QString(180, QLatin1Char('a')) + "' # in", "        return İNT, int, Int",
};

// What a Replace All leaves, down to what a later undo or redo gives.
struct ReplaceOutcome {
    QString message;
    QString text;
    QVector<int> selection; // start line, start index, end line, end index
    int caret = -1;
    int firstVisibleLine = -1;
    int xOffset = -1;
    QVector<bool> lineVisible;
    QVector<bool> marked;
    QMap<int, QString> starts;
    int characters = -1;
    bool modified = false;
    bool textChanged = false;
    QString tabTitle;
    int dialogLine = -2, dialogIndex = -2;
    QString findLabel, fieldStyle;
    QStringList undone, redone; // text, character count and marks after each step
};

// Text typed with real key events (no line breaks: Return is a key of its own).
const QStringList kTyped = {"print", "in", "aa", "b", "def x():", "class Y:", "için", "ğü", " ", "pri"};

} // namespace

class TestEditorEquivalence : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<TestHost> host;
    CodeEditor *e = nullptr;
    std::mt19937 rng;
    QStringList journal;

    int below(int n) { return n <= 0 ? 0 : int(rng() % unsigned(n)); }
    QString pick(const QStringList &list) { return list.at(below(list.size())); }

    // A random character boundary, as a byte position.
    int randomPosition()
    {
        const QString text = e->text();
        int i = below(text.size() + 1);
        if (i < text.size() && text.at(i).isLowSurrogate())
            --i;
        return text.left(i).toUtf8().size();
    }
    void select(int from, int to)
    {
        e->SendScintilla(QsciScintillaBase::SCI_SETSEL, std::min(from, to), std::max(from, to));
    }
    void caretTo(int pos) { e->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, pos); }

    // Real key events; letters outside ASCII come as the text of a key
    // without a code, as an input method gives them.
    void typeText(const QString &text)
    {
        for (const QChar ch : text) {
            if (ch.unicode() < 0x80) {
                QTest::keyClick(e, char(ch.unicode()));
                continue;
            }
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(e, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(e, &release);
        }
    }

    void replaceAll(const QString &find, const QString &with)
    {
        FindReplaceDialog d(host.get(), e);
        d.tabWidget->setCurrentIndex(1);
        d.replace_findText->setText(find);
        d.replace_replaceText->setText(with);
        bool answered = false;
        QTimer poll;
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                answered = true;
                box->buttons().first()->click();
            }
        });
        poll.start();
        d.replaceAllButton->click();
        QTRY_VERIFY(answered);
        d.close();
    }

    void edit()
    {
        const int kind = below(100);
        if (kind < 25) {
            caretTo(randomPosition());
            const QString typed = pick(kTyped);
            journal << "type " + typed;
            typeText(typed);
        } else if (kind < 35) {
            caretTo(randomPosition());
            const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete};
            const Qt::Key key = keys[below(3)];
            journal << "key " + QString::number(key);
            QTest::keyClick(e, key);
        } else if (kind < 50) {
            const int a = randomPosition(), b = below(3) ? a : randomPosition();
            select(a, b);
            QString piece = pick(kPieces);
            if (below(3) == 0)
                piece += pick(kPieces) + pick(kPieces);
            journal << QStringLiteral("replace %1..%2 by %3").arg(a).arg(b).arg(piece.toHtmlEscaped());
            e->replaceSelectedText(piece);
        } else if (kind < 58) {
            // A real paste of several lines, with CRLF line ends now and then.
            QString piece = pick(kPieces) + "\n" + pick(kPieces) + "\n" + pick(kPieces);
            if (below(2))
                piece.replace("\n", "\r\n");
            const int a = randomPosition(), b = below(2) ? a : randomPosition();
            select(a, b);
            journal << QStringLiteral("paste %1..%2 %3").arg(a).arg(b).arg(piece.toHtmlEscaped());
            QApplication::clipboard()->setText(piece);
            e->paste();
        } else if (kind < 66) {
            // Join a line with the next one.
            const QByteArray bytes = e->text().toUtf8();
            const int nl = bytes.indexOf('\n', randomPosition());
            journal << QStringLiteral("join at %1").arg(nl);
            if (nl >= 0) {
                select(nl, nl + 1);
                e->removeSelectedText();
            }
        } else if (kind < 72) {
            const int a = randomPosition(), b = randomPosition();
            journal << QStringLiteral("delete %1..%2").arg(a).arg(b);
            select(a, b);
            e->removeSelectedText();
        } else if (kind < 82) {
            const int steps = 1 + below(4);
            journal << QStringLiteral("undo %1").arg(steps);
            for (int i = 0; i < steps; ++i)
                e->undo();
        } else if (kind < 90) {
            const int steps = 1 + below(4);
            journal << QStringLiteral("redo %1").arg(steps);
            for (int i = 0; i < steps; ++i)
                e->redo();
        } else if (kind < 96) {
            const QStringList finds = {"a", "in", "pri", "ab", "ğ", "\t"};
            const QStringList withs = {"aa", "print", "", "b", "ç", "i", "aba"};
            const QString find = pick(finds), with = pick(withs);
            journal << "replace all " + find + " -> " + with;
            replaceAll(find, with);
        } else {
            QString text;
            for (int i = below(12); i > 0; --i)
                text += pick(kPieces);
            journal << "set text " + text.toHtmlEscaped();
            e->setText(text);
        }
        // Keep the text small enough to compare every byte at every step.
        if (e->length() > 3000) {
            journal << "trim";
            select(0, e->length() / 2);
            e->removeSelectedText();
        }
    }

    // Everything the whole-text computations give, against the editor.
    bool agrees(QString *why, bool waitForOutline)
    {
        const QString text = e->text();
        const WholeText whole(text, e->valueList);
        const int length = e->length();
        if (whole.bytes.size() != length)
            return *why = "length", false;
        for (int pos = 0; pos < length; ++pos) {
            const bool marked = e->SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, 0, pos) != 0;
            if (marked != whole.marked[pos])
                return *why = QStringLiteral("mark at byte %1").arg(pos), false;
        }
        if (e->wordDict() != whole.starts)
            return *why = "recorded starts", false;
        for (int pos = 0; pos <= length; ++pos) {
            if (e->helpWordAt(pos) != whole.clicked(pos))
                return *why = QStringLiteral("click at byte %1: %2 instead of %3")
                                  .arg(pos)
                                  .arg(e->helpWordAt(pos), whole.clicked(pos)),
                       false;
        }
        if (e->characterCount() != textrules::codePointCount(text))
            return *why = QStringLiteral("character count %1 instead of %2")
                              .arg(e->characterCount())
                              .arg(textrules::codePointCount(text)),
                   false;

        // The outline, once a key has been released and the keys pause.
        QTest::keyRelease(e, Qt::Key_Shift);
        if (waitForOutline)
            QTest::qWait(CodeView::followPauseMs + 50);
        else
            host->outline.catchUp();
        const QMap<int, QString> outline = CodeView::makeDictForCodeView(text);
        if (host->outline.code != outline.values() || host->outline.linenumbers != outline.keys())
            return *why = "outline", false;
        return true;
    }

    // A fresh editor, the only tab, holding `text` with an empty undo
    // history and nothing to save.
    CodeEditor *freshEditor(const QString &text)
    {
        delete e;
        e = new CodeEditor(host.get());
        host->notebook->addTab(e, "a.py");
        e->setText(text);
        e->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
        e->SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT);
        e->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1); // fold levels
        e->setFocus();
        QTest::qWait(20);
        return e;
    }

    QString stepState() const
    {
        // The marked runs, from one run boundary to the next.
        QString marks;
        for (long pos = 0; pos < e->length();) {
            const long end = e->SendScintilla(QsciScintillaBase::SCI_INDICATOREND, 0, pos);
            if (e->SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, 0, pos))
                marks += QStringLiteral("%1-%2 ").arg(pos).arg(end);
            if (end <= pos)
                break;
            pos = end;
        }
        return e->text() + "|" + QString::number(e->characterCount()) + "|" + marks;
    }

    // The pass Replace All made before its edits were batched: the editor's
    // own search and replacement, match by match, every edit reported to
    // every listener as it happened.
    static int oneByOne(FindReplaceDialog &d)
    {
        QsciScintilla *pad = d.textPad;
        const bool cs = d.replace_matchCase->isChecked();
        const QString text = d.replace_findText->text();
        const QString newText = d.replace_replaceText->text();
        int count = 0;
        bool found = !text.isEmpty() && pad->findFirst(text, false, cs, false, false, true, 0, 0);
        while (found) {
            pad->replace(newText);
            ++count;
            found = pad->findFirst(text, false, cs, false, false, true);
        }
        if (count > 0)
            d.findTextChange();
        return count;
    }

    struct ReplaceCase {
        QString text, find, with;
        bool matchCase = true;
        int anchor = 0, caret = 0, firstLine = 0, foldLine = -1;
    };

    ReplaceOutcome replaceAllOnce(const ReplaceCase &c, bool reference)
    {
        freshEditor(c.text);
        if (c.foldLine >= 0)
            e->foldLine(c.foldLine);
        select(c.anchor, c.caret);
        e->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, c.firstLine);
        QTest::qWait(20);

        ReplaceOutcome out;
        FindReplaceDialog d(host.get(), e);
        d.tabWidget->setCurrentIndex(1);
        if (!c.matchCase)
            d.replace_matchCase->click();
        d.replace_findText->setText(c.find);
        d.replace_replaceText->setText(c.with);
        QTest::qWait(20);
        QSignalSpy changed(e, &QsciScintilla::textChanged);
        if (reference) {
            const int count = oneByOne(d);
            out.message = count > 0 ? QStringLiteral("%1 Adet \"%2\" İfadesi \"%3\" ile Değiştirildi.")
                                          .arg(count)
                                          .arg(c.find, c.with)
                                    : QStringLiteral("Değiştirilecek kelime bulunamadı.");
        } else {
            QTimer poll;
            poll.setInterval(5);
            connect(&poll, &QTimer::timeout, this, [&] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    out.message = box->text();
                    box->buttons().first()->click();
                }
            });
            poll.start();
            d.replaceAllButton->click();
        }
        out.textChanged = !changed.isEmpty();
        QTest::qWait(40); // paints, and the cursor moves they report
        out.text = e->text();
        out.selection.resize(4);
        e->getSelection(&out.selection[0], &out.selection[1], &out.selection[2], &out.selection[3]);
        out.caret = int(e->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
        out.firstVisibleLine = e->firstVisibleLine();
        out.xOffset = int(e->SendScintilla(QsciScintillaBase::SCI_GETXOFFSET));
        for (int line = 0; line < e->lines(); ++line)
            out.lineVisible << (e->SendScintilla(QsciScintillaBase::SCI_GETLINEVISIBLE, line) != 0);
        const WholeText whole(out.text, e->valueList);
        for (int pos = 0; pos < e->length(); ++pos)
            out.marked << (e->SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, 0, pos) != 0);
        out.starts = e->wordDict();
        if (out.marked != whole.marked || out.starts != whole.starts)
            out.starts.insert(-1, "marks differ from the whole-text marking");
        out.characters = e->characterCount();
        if (out.characters != textrules::codePointCount(out.text))
            out.characters = -out.characters;
        out.modified = e->isModified();
        out.tabTitle = host->notebook->tabText(0);
        out.dialogLine = d.line;
        out.dialogIndex = d.index;
        out.findLabel = d.find_findButton->text();
        out.fieldStyle = d.replace_findText->styleSheet();
        d.close();

        for (int step = 0; e->isUndoAvailable() && step < 500; ++step) {
            e->undo();
            out.undone << stepState();
        }
        while (e->isRedoAvailable() && out.redone.size() < 500) {
            e->redo();
            out.redone << stepState();
        }
        return out;
    }

    // Replace All through the dialog leaves what the one-by-one pass leaves.
    void replaceAllAgrees(const ReplaceCase &c, const QString &what)
    {
        const ReplaceOutcome was = replaceAllOnce(c, true);
        const ReplaceOutcome now = replaceAllOnce(c, false);
        QVERIFY2(!was.message.isEmpty() && !now.message.isEmpty(), qPrintable(what));
        QCOMPARE(now.message, was.message);
        QCOMPARE(now.text, was.text);
        QCOMPARE(now.selection, was.selection);
        QCOMPARE(now.caret, was.caret);
        QCOMPARE(now.lineVisible, was.lineVisible);
        QCOMPARE(now.firstVisibleLine, was.firstVisibleLine);
        QCOMPARE(now.xOffset, was.xOffset);
        QCOMPARE(now.starts, was.starts);
        QCOMPARE(now.marked, was.marked);
        QCOMPARE(now.characters, was.characters);
        QCOMPARE(now.modified, was.modified);
        QCOMPARE(now.textChanged, was.textChanged);
        QCOMPARE(now.tabTitle, was.tabTitle);
        QCOMPARE(now.dialogLine, was.dialogLine);
        QCOMPARE(now.dialogIndex, was.dialogIndex);
        QCOMPARE(now.findLabel, was.findLabel);
        QCOMPARE(now.fieldStyle, was.fieldStyle);
        // One undo step per replacement, each undoing exactly what the
        // one-by-one pass's step undoes; then redo, step by step.
        QCOMPARE(now.undone.size(), was.undone.size());
        for (int i = 0; i < was.undone.size(); ++i)
            QVERIFY2(now.undone.at(i) == was.undone.at(i), qPrintable(what + QStringLiteral(": undo %1").arg(i + 1)));
        QCOMPARE(now.redone.size(), was.redone.size());
        for (int i = 0; i < was.redone.size(); ++i)
            QVERIFY2(now.redone.at(i) == was.redone.at(i), qPrintable(what + QStringLiteral(": redo %1").arg(i + 1)));
    }

private slots:
    void init()
    {
        kivraInitResources();
        dir = std::make_unique<TempProgramDir>(QStringList{"Data"});
        dir->writeFile("Data/HtmlHelpFiles/HelpKeyValueList.json", kWords);
        host = std::make_unique<TestHost>();
        e = new CodeEditor(host.get());
        host->notebook->addTab(e, "a.py");
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        e->setFocus();
        journal.clear();
    }
    void cleanup()
    {
        host.reset();
        dir.reset();
    }

    void randomEditsKeepEveryResult_data()
    {
        QTest::addColumn<unsigned>("seed");
        // KIVRA_EQUIVALENCE_SEED repeats one run.
        const QByteArray given = qgetenv("KIVRA_EQUIVALENCE_SEED");
        if (!given.isEmpty()) {
            QTest::newRow(given.constData()) << given.toUInt();
            return;
        }
        for (unsigned seed : {1u, 2u, 3u, 20261227u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void randomEditsKeepEveryResult()
    {
        QFETCH(unsigned, seed);
        QCOMPARE(e->valueList.size(), 11);
        rng.seed(seed);
        e->setText("def f():\n    print(1)\nclass aba: pass\n");
        QString why;
        for (int step = 1; step <= 250; ++step) {
            edit();
            if (!agrees(&why, step % 50 == 0)) {
                QFAIL(qPrintable(QStringLiteral("seed %1, step %2: %3\n%4\ntext: %5")
                                     .arg(seed)
                                     .arg(step)
                                     .arg(why, journal.mid(std::max(0, int(journal.size()) - 8)).join('\n'),
                                          e->text().toHtmlEscaped())));
            }
        }
    }

    void chainsOfAWordThatOverlapsItself_data()
    {
        // An edit left of a run of a self-overlapping word moves every mark
        // after it, all the way along the run.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<int>("deleted");
        QTest::newRow("insert before a run") << "aaaaaaa b aaaa" << 0 << "a" << 0;
        QTest::newRow("delete from a run") << "aaaaaaa b aaaa" << 1 << "" << 1;
        QTest::newRow("break a run") << "aaaaaaaa" << 3 << "x" << 0;
        QTest::newRow("mend a run") << "aaaxaaaa" << 3 << "" << 1;
        QTest::newRow("aba chain") << "abababab" << 0 << "b" << 0;
        QTest::newRow("aba chain cut") << "abababab" << 2 << "" << 1;
    }
    void chainsOfAWordThatOverlapsItself()
    {
        QFETCH(QString, text);
        QFETCH(int, at);
        QFETCH(QString, inserted);
        QFETCH(int, deleted);
        e->setText(text);
        select(at, at + deleted);
        e->replaceSelectedText(inserted);
        QString why;
        QVERIFY2(agrees(&why, false), qPrintable(why + ": " + e->text()));
    }

    void replaceAllEqualsOneReplacementAtATime_data()
    {
        // Seeded cases: line ends LF, CRLF or both; matches overlapping help
        // words; a replacement holding the search text; an empty one; case
        // on and off; the view, the selection and a folded block anywhere.
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed = 1; seed <= 20; ++seed)
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void replaceAllEqualsOneReplacementAtATime()
    {
        QFETCH(unsigned, seed);
        rng.seed(seed);
        const QStringList finds = {"a", "in", "pri", "ab", "ğ", "i", "İ", "print", "\t", "n", "aba", "absent", "ı"};
        const QStringList withs = {"aa", "", "print", "b", "ç", "İ", "xin", "abab", "ı", "  "};
        const QStringList ends = {"\n", "\r\n"};
        ReplaceCase c;
        const int lines = 5 + below(120);
        const int ending = below(3); // 0: LF, 1: CRLF, 2: both
        for (int i = 0; i < lines; ++i)
            c.text += pick(kReplaceLines) + (ending == 2 ? pick(ends) : ends.at(ending));
        c.find = pick(finds);
        c.with = pick(withs);
        c.matchCase = below(3) != 0;
        e->setText(c.text);
        c.anchor = randomPosition();
        c.caret = below(2) ? c.anchor : randomPosition();
        c.firstLine = below(2) ? 0 : below(lines);
        if (below(2)) {
            const int header = c.text.left(c.text.indexOf("def ", below(c.text.size()))).count('\n');
            if (c.text.indexOf("def ") >= 0)
                c.foldLine = header;
        }
        const QString what = QStringLiteral("%1 -> %2, case %3, %4 lines, fold %5, view %6")
                                 .arg(c.find, c.with)
                                 .arg(c.matchCase)
                                 .arg(lines)
                                 .arg(c.foldLine)
                                 .arg(c.firstLine);

        replaceAllAgrees(c, what);
    }

    void replaceAllEqualsOneReplacementAtATimeOnFixtures_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("with");
        QTest::addColumn<int>("firstLine");
        QTest::addColumn<int>("foldLine");
        QString tall;
        for (int i = 0; i < 60; ++i)
            tall += i < 3 ? "x = 'aba'\n" : "pass\n";
        const QString folded = "x = 0\ndef f():\n    x = 1\n    if x:\n        return x\n\ny = 2\n";
        QString wide;
        for (int i = 0; i < 40; ++i)
            wide += (i % 7 == 3 ? QString(150, ' ') + "aa" : "aa") + "\r\n";
        // Matches inside a folded block are shown, so the block opens.
        QTest::newRow("match in a fold") << folded << "x" << "zz" << 0 << 1;
        QTest::newRow("fold without a match") << folded << "y" << "ı" << 0 << 1;
        // The view starts below every match and follows them up and down.
        QTest::newRow("view below the matches") << tall << "a" << "" << 50 << -1;
        // Matches far right and far left: the view scrolls sideways and back.
        QTest::newRow("wide lines") << wide << "a" << "aaa" << 10 << -1;
    }
    void replaceAllEqualsOneReplacementAtATimeOnFixtures()
    {
        ReplaceCase c;
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, with);
        QFETCH(int, firstLine);
        QFETCH(int, foldLine);
        c.text = text;
        c.find = find;
        c.with = with;
        c.firstLine = firstLine;
        c.foldLine = foldLine;
        replaceAllAgrees(c, QString::fromLatin1(QTest::currentDataTag()));
    }
};

QTEST_MAIN(TestEditorEquivalence)
#include "tst_editor_equivalence.moc"
