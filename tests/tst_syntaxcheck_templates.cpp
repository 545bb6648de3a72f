// The runtime-error template table: English templates become patterns, and
// the table is loaded once, in its stored order, when the coordinator is made.
#include "syntaxcheck_testkit.h"

#include <QRegularExpression>

using namespace sctest;

// Checks how English error templates become regular expressions and how the template table reaches
// runtimeErrorList. The first tests call templatePattern directly, comparing its text and then
// trying the pattern on error lines. The later ones prepare a database inside the Rig's setup
// callback, because the table is read while the coordinator is built, and then inspect the loaded
// rows. The last one loads the shipped table and checks it as a whole.
class TestSyntaxCheckTemplates : public QObject {
    Q_OBJECT
private slots:
    // Variable parts of a template become capture groups, and the text around them is escaped,
    // each blank included. The rows compare the exact pattern text, so a change in escaping shows
    // here even if the pattern would still match.
    void patterns_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("name") << "NameError: name 'x' is not defined"
                              << "NameError:\\ name\\ ('.*?')\\ is\\ not\\ defined";
        // The "(s)" of "type(s)" is treated like any other bracketed part and becomes a group,
        // while the plus sign is escaped and stays literal.
        QTest::newRow("operand") << "TypeError: unsupported operand type(s) for +: 'int' and 'str'"
                                 << "TypeError:\\ unsupported\\ operand\\ type(\\(.*?\\))\\ for\\ \\+:\\ ('.*?')\\ and\\ ('.*?')";
        // "func()" as a whole becomes one word group and each # a group of digits.
        QTest::newRow("func") << "TypeError: func() takes # positional arguments but # were given"
                              << "TypeError:\\ (\\S+)\\ takes\\ (\\d+)\\ positional\\ arguments\\ but\\ (\\d+)\\ were\\ given";
        // Only "func()" counts as a call marker. In "int()" the name stays literal text and just
        // the brackets turn into a group.
        QTest::newRow("int() is no marker")
            << "ValueError: invalid literal for int() with base #: 'abc'"
            << "ValueError:\\ invalid\\ literal\\ for\\ int(\\(.*?\\))\\ with\\ base\\ (\\d+):\\ ('.*?')";
        // Brackets are replaced before quotes, so (not "int") becomes one group and the quotes
        // inside it leave no group of their own.
        QTest::newRow("parentheses first") << "TypeError: can only concatenate str (not \"int\") to str"
                                           << "TypeError:\\ can\\ only\\ concatenate\\ str\\ (\\(.*?\\))\\ to\\ str";
        // A joined "#-#" gives one digit group and not two, and "-#" takes its minus sign along.
        QTest::newRow("number markers") << "a #-# b -# c"
                                        << "a\\ (\\d+)\\ b\\ (\\d+)\\ c";
        QTest::newRow("word marker") << "KeyError: ?" << "KeyError:\\ (\\S+)";
        // Quotes are paired from the left. The apostrophe in "can't" pairs with the one that opens
        // 'x', so "'t be '" becomes the group and x' is left over as plain text.
        QTest::newRow("apostrophe in a word") << "object can't be 'x'" << "object\\ can('.*?')x'";
        QTest::newRow("blanks only") << "IndexError: list index out of range"
                                     << "IndexError:\\ list\\ index\\ out\\ of\\ range";
        // the rest of the marker table and the escape set
        QTest::newRow("brackets") << "FileNotFoundError: [Errno 2] x" << "FileNotFoundError:\\ (\\[.*?\\])\\ x";
        QTest::newRow("double quotes") << "a \"b c\" d" << "a\\ (\".*?\")\\ d";
        QTest::newRow("type and ##") << "<TYPE> ## x" << "(\\S+)\\ (\\d+)\\ x";
        // The characters =, <, > and the comma pass through without a backslash; the others in
        // this row get one.
        QTest::newRow("escape set") << "{}*|^$\\.&~=<>,"
                                    << "\\{\\}\\*\\|\\^\\$\\\\\\.\\&\\~=<>,";
        // Tabs and line breaks are escaped like blanks: a backslash goes in front and the
        // character itself stays.
        QTest::newRow("white space") << "a\tb\nc" << "a\\\tb\\\nc";
        // An opening bracket without its partner forms no group and is merely escaped, which keeps
        // the pattern valid.
        QTest::newRow("unclosed stays") << "f(x" << "f\\(x";
    }
    void patterns()
    {
        QFETCH(QString, english);
        QFETCH(QString, pattern);
        QCOMPARE(writeLog::templatePattern(english), pattern);
    }

    // The patterns match what the templates stand for, and nothing else.
    void patternsMatch_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("matches");
        QTest::newRow("name") << "NameError: name 'x' is not defined"
                              << "NameError: name 'toplam' is not defined" << true;
        // The line starts exactly like the template but goes on after "defined". It must fail,
        // which depends on the end anchor added in patternsMatch.
        QTest::newRow("name, other ending") << "NameError: name 'x' is not defined"
                                            << "NameError: name 'a' is not defined. Did you mean: 'b'?" << false;
        QTest::newRow("operand") << "TypeError: unsupported operand type(s) for +: 'int' and 'str'"
                                 << "TypeError: unsupported operand type(s) for +: 'str' and 'list'" << true;
        QTest::newRow("other operator") << "TypeError: unsupported operand type(s) for +: 'int' and 'str'"
                                        << "TypeError: unsupported operand type(s) for -: 'int' and 'str'" << false;
        // The word group takes any run without blanks, so "A.topla()" fits with its dot and
        // brackets.
        QTest::newRow("func") << "TypeError: func() takes # positional arguments but # were given"
                              << "TypeError: A.topla() takes 2 positional arguments but 3 were given" << true;
        QTest::newRow("digits only") << "TypeError: func() takes # positional arguments but # were given"
                                     << "TypeError: f() takes two positional arguments but 3 were given" << false;
        // The same line fails against ? and matches against '' in the next row: a word group stops
        // at the blank in 'Ali Veli', while a quoted group runs on to the closing quote.
        QTest::newRow("word has no blank") << "KeyError: ?" << "KeyError: 'Ali Veli'" << false;
        QTest::newRow("quoted text has blanks") << "KeyError: ''" << "KeyError: 'Ali Veli'" << true;
    }
    void patternsMatch()
    {
        QFETCH(QString, english);
        QFETCH(QString, line);
        QFETCH(bool, matches);
        // templatePattern returns no anchors, so they are added here to make the pattern cover the
        // line from its start to its end. The option lets the groups run across line breaks.
        const QRegularExpression re("^" + writeLog::templatePattern(english) + "$",
                                    QRegularExpression::DotMatchesEverythingOption);
        QVERIFY(re.isValid());
        QCOMPARE(re.match(line).hasMatch(), matches);
    }

    void loadedInTableOrder()
    {
        Rig rig({}, [](TempProgramDir &dir) {
            // The keys are not in alphabetical order, so a load that sorted them would be noticed.
            // Only the first column is turned into a pattern; the ? in the third column stays as
            // it is.
            writeTemplates(dir, {{"KeyError: ?", "h1", "Sözlükte ? yok"},
                                 {"NameError: name 'x' is not defined", QVariant(), "'x' tanımlı değil"},
                                 {"IndexError: list index out of range", "h3", "Sıra yok"}});
        });
        const QList<QVariantList> &list = rig.log->runtimeErrorList;
        QCOMPARE(list.size(), 3);
        QCOMPARE(list[0], (QVariantList{"KeyError:\\ (\\S+)", "h1", "Sözlükte ? yok"}));
        QCOMPARE(list[1][0].toString(), QStringLiteral("NameError:\\ name\\ ('.*?')\\ is\\ not\\ defined"));
        QVERIFY(list[1][1].isNull()); // a null hash stays null
        QCOMPARE(list[2][0].toString(), QStringLiteral("IndexError:\\ list\\ index\\ out\\ of\\ range"));
    }

    void furtherColumnsTravelAlong()
    {
        // The table is made by hand because it needs a fourth column. The loaded row must hold all
        // four values, with only the first one changed.
        Rig rig({}, [](TempProgramDir &dir) {
            const QString path = dir.file("Config/error_texts.db");
            {
                // The connection has its own name to keep it apart from others. The database and
                // query objects live in the inner block, since Qt wants them gone before
                // removeDatabase is called for that name.
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "extra");
                db.setDatabaseName(path);
                QVERIFY(db.open());
                QSqlQuery q(db);
                QVERIFY(q.exec("CREATE TABLE errorMessage(e TEXT, hash TEXT, t TEXT, note TEXT)"));
                QVERIFY(q.exec("INSERT INTO errorMessage VALUES ('KeyError: ?', 'h', 'yok', 'not')"));
                db.close();
            }
            QSqlDatabase::removeDatabase("extra");
        });
        QCOMPARE(rig.log->runtimeErrorList.size(), 1);
        QCOMPARE(rig.log->runtimeErrorList[0], (QVariantList{"KeyError:\\ (\\S+)", "h", "yok", "not"}));
    }

    // An empty, missing or wrong table leaves no templates: every runtime
    // error is then shown as it came, and the window is still built.
    void noTemplates_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("empty table") << 0;
        QTest::newRow("no database") << 1;
        QTest::newRow("no table") << 2;
    }
    void noTemplates()
    {
        QFETCH(int, kind);
        Rig rig({}, [&](TempProgramDir &dir) {
            // Kind 0 leaves a table without rows and kind 2 a database without the table. For kind
            // 1 nothing is written, so the file itself is absent; SQLite would normally create it
            // on opening, which the check at the end rules out.
            if (kind == 0)
                writeTemplates(dir, {});
            else if (kind == 2)
                writeTemplates(dir, {}, false);
        });
        QVERIFY(rig.log->runtimeErrorList.isEmpty());
        // a missing database is not created by the look-up
        if (kind == 1)
            QVERIFY(!QFileInfo::exists(rig.dir.file("Config/error_texts.db")));
    }

    // The shipped table: within the size the program promises, with unique
    // keys, and every English template turns into a pattern that compiles.
    void shippedTable()
    {
        // Asks for the program's Config folder, so the table read here is the shipped one and not
        // one written by the test.
        Rig rig({"Config"});
        const QList<QVariantList> &list = rig.log->runtimeErrorList;
        QVERIFY2(list.size() >= 100 && list.size() <= 150, qPrintable(QString::number(list.size())));
        QSet<QString> hashes;
        for (const QVariantList &row : list) {
            QCOMPARE(row.size(), 3);
            // Checked before the conversion to text, because a null value would turn into an empty
            // string and could pass as a key once. The set then finds any key used twice.
            QVERIFY(!row[1].isNull());
            QVERIFY2(!hashes.contains(row[1].toString()), qPrintable(row[1].toString()));
            hashes.insert(row[1].toString());
            QVERIFY(!row[2].toString().isEmpty());
            const QRegularExpression re("^" + row[0].toString() + "$");
            QVERIFY2(re.isValid(), qPrintable(row[0].toString()));
        }
    }
};

QTEST_MAIN(TestSyntaxCheckTemplates)
#include "tst_syntaxcheck_templates.moc"
