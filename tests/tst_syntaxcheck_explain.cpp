// The explanation of a failed run's error output: template choice, value
// filling, the record on the error's line, the console, the error database
// and the unexplained and silent cases.
#include "syntaxcheck_testkit.h"

using namespace sctest;

namespace {

// Feeds hand-written tracebacks to the log's showCmdMessage and compares what comes out in several
// places: the returned text, the record kept for the editor, the console row and the row in the
// error database. A test first calls make with its template rows, each an error pattern, a hash
// and a Turkish text, which sets up a fresh Rig and editor. Records count lines from 0, while the
// console and the database count from 1. If no explanation can be made, the output itself is shown
// and recorded with -1 for its position; a closed turtle window returns nullopt.
const QString kHeader = QStringLiteral("Traceback (most recent call last):");

QString frame(int line, const QString &path = QStringLiteral("/tmp/ders/x.py"), const QString &in = "<module>")
{
    return QStringLiteral("  File \"%1\", line %2, in %3").arg(path).arg(line).arg(in);
}

// A one-frame traceback as the interpreter writes it, final line feed included.
QString traceback(int line, const QString &source, const QString &error)
{
    // join puts line feeds only between elements, so the empty last one produces the closing line
    // feed. The source gets the interpreter's four blanks of indent, which the explanations are
    // expected to drop.
    return QStringList{kHeader, frame(line), "    " + source, error, ""}.join('\n');
}

} // namespace

// Holds the rig and the editor of the running test. The editor's address is the key under which
// the log keeps its records, so both must live as long as a test looks at them.
class TestSyntaxCheckExplain : public QObject {
    Q_OBJECT

    std::unique_ptr<Rig> rig;
    // Declared after the rig, so default destruction also removes the editor first, as make and
    // cleanup do by hand.
    std::unique_ptr<codeeditor::CodeEditor> editor;

    // Must come first in a test, since the other helpers use the rig and editor made here. The
    // templates are written by a callback handed to the Rig constructor, which receives the
    // program folder.
    void make(const QList<TemplateRow> &rows)
    {
        editor.reset();
        rig = std::make_unique<Rig>(QStringList{}, [&](TempProgramDir &dir) { writeTemplates(dir, rows); });
        editor = std::make_unique<codeeditor::CodeEditor>();
        // Equal to the default path of frame(); a test that uses another path has to set it after
        // this call.
        editor->filename = QStringLiteral("/tmp/ders/x.py");
    }
    // Valid only once a record exists for the editor. It returns a reference into the log's own
    // dictionary, so do not hold it across another showCmdMessage call.
    const Diagnostic &stored() const { return rig->log->errDict.records(editor.get())->at(0); }
    QString storedMessage() const { return diagnostic::text(stored(), "message"); }

private slots:
    void cleanup()
    {
        editor.reset();
        rig.reset();
    }

    // Follows one error through every output. The quoted name in the pattern stands for whatever
    // name the error line quotes, so 'sayi' replaces 'x' in the Turkish text, and the failing
    // source line is put in front.
    void nameErrorExplained()
    {
        make({{"NameError: name 'x' is not defined", "h1", "'x' adlı değişken tanımlı değil"}});
        // Starts with the console closed, so that finding the open sizes later proves the message
        // opened it.
        rig->splitter.setSizes(kClosed);
        const QString out = traceback(3, "print(sayi)", "NameError: name 'sayi' is not defined");
        const auto shown = rig->log->showCmdMessage(out, editor.get());
        QCOMPARE(shown, std::optional<QString>(QStringLiteral("print(sayi)\n'sayi' adlı değişken tanımlı değil")));

        // one record, on the error's line: 2 counted from 0, 3 in the console
        QCOMPARE(rig->log->errDict.records(editor.get())->size(), size_t(1));
        const Diagnostic &d = stored();
        QCOMPARE(diagnostic::text(d, "severity"), QStringLiteral("runtime error"));
        QCOMPARE(diagnostic::text(d, "file"), editor->filename);
        QCOMPARE(diagnostic::text(d, "message"), *shown);
        QCOMPARE(range(d), (QList<int>{2, -1, 2, -1}));
        // The record carries a single blank as its rule; the error's name goes only into the
        // database row below.
        QCOMPARE(diagnostic::text(d, "rule"), QStringLiteral(" "));

        QCOMPARE(rig->rows(), 1);
        QCOMPARE(rig->cell(0, 1), *shown);
        QCOMPARE(rig->cell(0, 3), QStringLiteral("3"));
        QCOMPARE(rig->splitter.sizes(), kOpen);
        QCOMPARE(rig->player.played.size(), 1);

        const auto rows = errorRows(rig->dir);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0]["severity"].toString(), QStringLiteral("runtime error"));
        QCOMPARE(rows[0]["file"].toString(), editor->filename);
        // Unlike the record, the database keeps the explanation without the source line, which has
        // its own IndicatedText column.
        QCOMPARE(rows[0]["message"].toString(), QStringLiteral("'sayi' adlı değişken tanımlı değil"));
        QCOMPARE(rows[0]["startLine"].toInt(), 3);
        QCOMPARE(rows[0]["rule"].toString(), QStringLiteral("NameError"));
        QCOMPARE(rows[0]["IndicatedText"].toString(), QStringLiteral("print(sayi)"));

        // the report of the run is the one record
        const auto report = rig->log->report();
        QCOMPARE(report.size(), size_t(1));
        QCOMPARE(report["diagnostics"].size(), size_t(1));
        QCOMPARE(report["diagnostics"][0], d);
    }

    void replacesEarlierRecords()
    {
        make({{"NameError: name 'x' is not defined", "h1", "'x' yok"}});
        rig->log->errDict.insert(editor.get(), listOf({record(0, 0, 0, 1), record(4, 0, 4, 1)}));
        rig->log->showCmdMessage(traceback(1, "print(a)", "NameError: name 'a' is not defined"), editor.get());
        QCOMPARE(rig->log->errDict.records(editor.get())->size(), size_t(1));
        QCOMPARE(range(stored()), (QList<int>{0, -1, 0, -1})); // line 1 is record line 0
        QCOMPARE(errorRows(rig->dir).at(0)["startLine"].toInt(), 1);
    }

    // The function name takes the place of func, and the numbers fill the # marks from left to
    // right: 2 goes to the first and 3 to the second.
    void alignmentFillsFunctionAndNumbers()
    {
        make({{"TypeError: func() takes # positional arguments but # were given", "h",
               "func() # argüman alır, # verildi"}});
        const auto shown = rig->log->showCmdMessage(
            traceback(5, "topla(1, 2, 3)", "TypeError: topla() takes 2 positional arguments but 3 were given"),
            editor.get());
        QCOMPARE(shown, std::optional<QString>(QStringLiteral("topla(1, 2, 3)\ntopla() 2 argüman alır, 3 verildi")));
    }

    void quotedTypeAfterParenthesis()
    {
        // The pattern's "list" matches any quoted type, and the empty quotes in the Turkish text
        // receive the actual one, "int". The lone parenthesis before them is kept as stored.
        make({{"TypeError: can only concatenate str (not \"list\") to str", "h", "str ile (\"\" birleştirilemez"}});
        const auto shown = rig->log->showCmdMessage(
            traceback(2, "print('a' + 5)", "TypeError: can only concatenate str (not \"int\") to str"), editor.get());
        QCOMPARE(shown, std::optional<QString>(QStringLiteral("print('a' + 5)\nstr ile (\"int\" birleştirilemez")));
    }

    void twoFrames()
    {
        make({{"ZeroDivisionError: division by zero", "h", "Sıfıra bölünemez"}});
        // The marker lines of carets and tildes follow the source lines, and must not be mistaken
        // for source text or for the error line.
        const QString out = QStringList{kHeader,
                                        frame(9),
                                        "    print(bol(1, 0))",
                                        "          ^^^^^^^^^",
                                        frame(4, "/tmp/ders/x.py", "bol"),
                                        "    return a / b",
                                        "           ~~^~~",
                                        "ZeroDivisionError: division by zero",
                                        ""}
                                .join('\n');
        const auto shown = rig->log->showCmdMessage(out, editor.get());
        QCOMPARE(shown, std::optional<QString>(QStringLiteral("return a / b\nSıfıra bölünemez")));
        // on the line that raised, inside the function, not on the call
        QCOMPARE(range(stored()), (QList<int>{3, -1, 3, -1}));
        QCOMPARE(rig->cell(0, 3), QStringLiteral("4"));
        const auto rows = errorRows(rig->dir);
        QCOMPARE(rows[0]["startLine"].toInt(), 4);
        QCOMPARE(rows[0]["rule"].toString(), QStringLiteral("ZeroDivisionError"));
        QCOMPARE(rows[0]["IndicatedText"].toString(), QStringLiteral("return a / b"));
    }

    // The line that raised: the last frame of the learner's file in the
    // last traceback of the output.
    void raisingFrame_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("source");
        const QString lib = "/usr/lib/python3.11/random.py";
        QTest::newRow("one frame") << traceback(3, "print(a)", "NameError: name 'a' is not defined") << 3
                                   << "print(a)";
        QTest::newRow("raised in a library called from line 5")
            << QStringList{kHeader, frame(5), "    print(random.choice([]))", frame(374, lib, "choice"),
                           "    raise IndexError('Cannot choose from an empty sequence')",
                           "IndexError: Cannot choose from an empty sequence", ""}
                   .join('\n')
            << 5 << "print(random.choice([]))";
        QTest::newRow("three frames of the file")
            << QStringList{kHeader, frame(12), "    hesapla()", frame(8, "/tmp/ders/x.py", "hesapla"),
                           "    return bol(4, 0)", frame(3, "/tmp/ders/x.py", "bol"), "    return a / b",
                           "ZeroDivisionError: division by zero", ""}
                   .join('\n')
            << 3 << "return a / b";
        QTest::newRow("raised while handling another")
            << QStringList{kHeader, frame(2), "    sayi = int(metin)",
                           "ValueError: invalid literal for int() with base 10: 'on'", "",
                           "During handling of the above exception, another exception occurred:", "", kHeader,
                           frame(4), "    print(sonuc)", "NameError: name 'sonuc' is not defined", ""}
                   .join('\n')
            << 4 << "print(sonuc)";
        QTest::newRow("no frame of the file: the outermost frame")
            << QStringList{kHeader, frame(7, "/tmp/ders/modul.py"), "    f()",
                           "NameError: name 'f' is not defined", ""}
                   .join('\n')
            << 7 << "f()";
        QTest::newRow("the same file by another path")
            << traceback(6, "print(b)", "NameError: name 'b' is not defined").replace("/tmp/ders/x.py",
                                                                                      "/tmp/ders/./x.py")
            << 6 << "print(b)";
    }
    void raisingFrame()
    {
        QFETCH(QString, output);
        QFETCH(int, line);
        QFETCH(QString, source);
        // the learner's file exists, so that another path to it is known
        QTemporaryDir folder;
        QFile f(folder.filePath("x.py"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // Moves the made-up paths into the real temporary folder, so that x.py in the output and
        // the editor's file are the same file on disk.
        output.replace("/tmp/ders", folder.path());
        // One template for each kind of final error in the data rows; without a fitting one, the
        // fallback would be tested instead.
        make({{"NameError: name 'x' is not defined", "h1", "'x' yok"},
              {"ZeroDivisionError: division by zero", "h2", "Sıfıra bölünemez"},
              {"IndexError: Cannot choose from an empty sequence", "h3", "Boş bir diziden seçilemez"}});
        // Has to follow make, which sets the fixed default path.
        editor->filename = folder.filePath("x.py");
        const auto shown = rig->log->showCmdMessage(output, editor.get());
        QVERIFY(shown);
        // The first line of the returned text is the source line; the explanation starts after it.
        QCOMPARE(shown->section('\n', 0, 0), source);
        QCOMPARE(range(stored()), (QList<int>{line - 1, -1, line - 1, -1}));
        QCOMPARE(rig->cell(0, 3), QString::number(line));
        QCOMPARE(errorRows(rig->dir).at(0)["startLine"].toInt(), line);
        QCOMPARE(errorRows(rig->dir).at(0)["IndicatedText"].toString(), source);
    }

    // The rule is normally the part before the colon, as in NameError. With no colon to cut at,
    // the full error line serves as the rule.
    void ruleWithoutColonIsTheWholeLine()
    {
        make({{"AssertionError", "h", "Koşul sağlanmadı"}});
        const auto shown = rig->log->showCmdMessage(traceback(1, "assert 1 == 2", "AssertionError"), editor.get());
        QCOMPARE(shown, std::optional<QString>(QStringLiteral("assert 1 == 2\nKoşul sağlanmadı")));
        QCOMPARE(errorRows(rig->dir).at(0)["rule"].toString(), QStringLiteral("AssertionError"));
    }

    void lineNumberFromThePath()
    {
        make({{"NameError: name 'x' is not defined", "h", "'x' yok"}});
        QString out = traceback(3, "print(a)", "NameError: name 'a' is not defined");
        out.replace("/tmp/ders/x.py", "/tmp/line 42/x.py");
        rig->log->showCmdMessage(out, editor.get());
        QCOMPARE(range(stored()), (QList<int>{41, -1, 41, -1}));
    }

    // "5-7" gives two numbers, "12" one, "non-zero" none.
    void numbersOfTheErrorLine()
    {
        // Each "?" stands for one word, so 5-7, 12 and non-zero fit the three of them, while the
        // numbers are collected separately for the # marks.
        make({{"ValueError: range ? and ? ?", "h", "# # #"}});
        const auto shown = rig->log->showCmdMessage(
            traceback(1, "f()", "ValueError: range 5-7 and 12 non-zero"), editor.get());
        QCOMPARE(shown, std::optional<QString>(QStringLiteral("f()\n5 7 12")));
    }

    void doubleHashKeepsItsValue()
    {
        // The double mark prints one # and the value 4 without using it up, so the next mark gives
        // 4 again and the 9 is left over.
        make({{"ValueError: ? ?", "h", "## #,"}});
        const auto shown = rig->log->showCmdMessage(traceback(1, "f()", "ValueError: 4 9"), editor.get());
        QCOMPARE(shown, std::optional<QString>(QStringLiteral("f()\n#4 4,")));
    }

    // Without a hash the Turkish text is taken as stored; only the values
    // of the error line fill it.
    void nullHashSkipsTheAlignment()
    {
        make({{"KeyError: ?", QVariant(), "Sözlükte '' anahtarı yok"}});
        const auto shown = rig->log->showCmdMessage(traceback(2, "d['ad']", "KeyError: 'ad'"), editor.get());
        QCOMPARE(shown, std::optional<QString>(QStringLiteral("d['ad']\nSözlükte 'ad' anahtarı yok")));
    }

    // A file-not-found error line begins with "File" too; it is no frame.
    void missingFileErrorIsExplained()
    {
        // The "?" takes over the last word together with its quotes. The 2 inside the brackets is
        // plain pattern text and fills nothing.
        make({{"FileNotFoundError: [Errno 2] No such file or directory: ?", "h", "? adında bir dosya yok"}});
        const auto shown = rig->log->showCmdMessage(
            traceback(1, "open('yok.txt')", "FileNotFoundError: [Errno 2] No such file or directory: 'yok.txt'"),
            editor.get());
        QCOMPARE(shown, std::optional<QString>(QStringLiteral("open('yok.txt')\n'yok.txt' adında bir dosya yok")));
    }

    void firstFittingRowWins()
    {
        make({{"KeyError: ?", "h1", "birinci ?"}, {"KeyError: ''", "h2", "ikinci"}});
        // 'a' is one word and fits both rows, so the earlier row decides.
        QCOMPARE(rig->log->showCmdMessage(traceback(1, "d[k]", "KeyError: 'a'"), editor.get()),
                 std::optional<QString>(QStringLiteral("d[k]\nbirinci 'a'")));
        // 'a b' is two words, too many for a single "?", but the quoted pattern of the second row
        // accepts any content between its quotes.
        QCOMPARE(rig->log->showCmdMessage(traceback(1, "d[k]", "KeyError: 'a b'"), editor.get()),
                 std::optional<QString>(QStringLiteral("d[k]\nikinci")));
    }

    // Outputs that cannot be explained: the output itself is the record.
    void fallback_data()
    {
        QTest::addColumn<QString>("output");
        // None of the templates in the test below is for an OSError.
        QTest::newRow("no row fits") << traceback(3, "x", "OSError: disk dolu");
        QTest::newRow("no frame line") << QStringLiteral("NameError: name 'a' is not defined\n");
        QTest::newRow("frame line too short")
            << QStringList{kHeader, "  File \"x.py\", line", "    print(a)", "NameError: name 'a' is not defined", ""}
                   .join('\n');
        // The frame has a number, but satır stands where the word line is expected, so no line
        // number is found.
        QTest::newRow("no line number")
            << QStringList{kHeader, "  File \"x.py\", satır 3, in <module>", "    print(a)",
                           "NameError: name 'a' is not defined", ""}
                   .join('\n');
        QTest::newRow("one line only") << QStringLiteral("  File \"x.py\", line 3, in <module>");
        QTest::newRow("placeholder without a value") << traceback(1, "f()", "TypeError: topla() eksik");
        // The pattern has four words and this error line only two, so the row does not fit even
        // though both have a quoted part.
        QTest::newRow("fewer words than the template") << traceback(1, "f()", "SyntaxWarning: 'x'");
        QTest::newRow("empty") << QString();
    }
    void fallback()
    {
        QFETCH(QString, output);
        make({{"NameError: name 'x' is not defined", "h1", "'x' yok"},
              {"TypeError: topla() eksik", QVariant(), "func() eksik"},
              {"SyntaxWarning: 'a b c'", "h3", "uyarı"}});
        const auto shown = rig->log->showCmdMessage(output, editor.get());
        QCOMPARE(shown, std::optional<QString>(output));
        const Diagnostic &d = stored();
        QCOMPARE(diagnostic::text(d, "severity"), QStringLiteral("runtime error"));
        QCOMPARE(diagnostic::text(d, "message"), output);
        // No position is known, so the entries are all -1; the console adds 1 and shows 0 on its
        // row.
        QCOMPARE(range(d), (QList<int>{-1, -1, -1, -1}));
        QCOMPARE(rig->rows(), 1);
        QCOMPARE(rig->cell(0, 3), QStringLiteral("0"));
        QCOMPARE(rig->splitter.sizes(), kOpen);
        QCOMPARE(rig->player.played.size(), 1);
        const auto rows = errorRows(rig->dir);
        if (output.isEmpty()) {
            QVERIFY(rows.isEmpty()); // nothing to store
        } else {
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows[0]["message"].toString(), output);
            // The database leaves the line null here instead of storing the 0 shown in the
            // console.
            QVERIFY(rows[0]["startLine"].isNull());
        }
    }

    // Empties the table after the rig has been built, so the explanation has to cope with its
    // template vanishing during a session. The raw output is shown in that case.
    void hashNoLongerInTheTable()
    {
        make({{"NameError: name 'x' is not defined", "h1", "'x' yok"}});
        {
            // The inner block ends the life of the handle and the query before removeDatabase,
            // which Qt requires for a connection to be removed cleanly.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "drop");
            db.setDatabaseName(rig->dir.file("Config/error_texts.db"));
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec("DELETE FROM errorMessage"));
            db.close();
        }
        QSqlDatabase::removeDatabase("drop");
        const QString out = traceback(3, "print(a)", "NameError: name 'a' is not defined");
        QCOMPARE(rig->log->showCmdMessage(out, editor.get()), std::optional<QString>(out));
    }

    // A closed turtle window ends the run with one of two texts: nothing
    // is shown, but the output is kept for the editor.
    void turtleWindowClosed_data()
    {
        QTest::addColumn<QString>("last");
        QTest::newRow("terminator") << "turtle.Terminator";
        QTest::newRow("canvas") << "_tkinter.TclError: invalid command name \".!canvas\"";
    }
    void turtleWindowClosed()
    {
        QFETCH(QString, last);
        // No templates at all, so the silence can only come from recognising the closed window.
        make({});
        rig->splitter.setSizes(kClosed);
        const QString out = traceback(4, "t.forward(10)", last);
        QCOMPARE(rig->log->showCmdMessage(out, editor.get()), std::nullopt);
        QCOMPARE(rig->rows(), 0);
        QCOMPARE(rig->splitter.sizes(), kClosed);
        QVERIFY(rig->player.played.isEmpty());
        QVERIFY(errorRows(rig->dir).isEmpty());
        // The record is still stored, although the caller gets nullopt and neither the console,
        // the sound nor the database is touched.
        QCOMPARE(storedMessage(), out);
        // only the whole piece counts
        const QString other = traceback(4, "t.forward(10)", last + " ");
        // One trailing blank is enough to make it an ordinary unexplained error, which is returned
        // as it stands.
        QCOMPARE(rig->log->showCmdMessage(other, editor.get()), std::optional<QString>(other));
    }

    // The explanation was shown, then its database row failed: the output
    // takes its place, and the failed store is no failure of the run.
    void storeFailsAfterShowing()
    {
        make({{"NameError: name 'x' is not defined", "h1", "'x' yok"}});
        QVERIFY(QDir().mkpath(rig->dir.file("Config/errors.db"))); // cannot be opened as a database
        const QString out = traceback(3, "print(a)", "NameError: name 'a' is not defined");
        QCOMPARE(rig->log->showCmdMessage(out, editor.get()), std::optional<QString>(out));
        // Still a single row: the explanation shown first is replaced, not followed by a second
        // message.
        QCOMPARE(rig->rows(), 1);
        QCOMPARE(rig->cell(0, 1), out);
        QCOMPARE(storedMessage(), out);
    }
};

// Runs the private slots with an application object in place, calling cleanup after each test and
// each data row, also when a check has failed.
QTEST_MAIN(TestSyntaxCheckExplain)
#include "tst_syntaxcheck_explain.moc"
