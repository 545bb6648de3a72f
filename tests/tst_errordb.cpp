// The error-output database on real SQLite files in a temporary program folder.
#include "Components/ErrorConsole/error_outputs_to_db.h"
#include "machineid.h"
#include "tempprogramdir.h"

#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace {

using Row = QVariantMap;

// Reads every row of the table back with a connection of the test's own.
QList<Row> readRows(const QString &path)
{
    // Each call opens the file under its own connection name and closes it before returning, so it
    // sees what is committed at that moment. Failure aborts through qFatal, since QVERIFY returns
    // nothing and cannot stand in a function with a result.
    QList<Row> rows;
    {
        // This inner block destroys db and q before removeDatabase runs; otherwise Qt warns that
        // the connection is still in use. Removing it frees the name for the next call.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
        db.setDatabaseName(path);
        // Read-only mode makes a missing file an error here, where SQLite would otherwise create
        // an empty one and spoil later checks that no file exists.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open())
            qFatal("cannot open %s", qPrintable(path));
        QSqlQuery q(db);
        // Ordering by id gives insertion order, so rows[0] is the record written first.
        if (!q.exec(QStringLiteral("SELECT * FROM error ORDER BY id")))
            qFatal("select failed: %s", qPrintable(q.lastError().text()));
        while (q.next()) {
            Row r;
            // Values are keyed by column name, and an SQL NULL arrives as a null QVariant, which
            // the isNull() checks rely on. A misspelt key on a const Row also reads as null.
            const QSqlRecord rec = q.record();
            for (int i = 0; i < rec.count(); ++i)
                r.insert(rec.fieldName(i), q.value(i));
            rows << r;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("reader"));
    return rows;
}

// Gives the stored CREATE statement of the error table, or an empty string when there is no such
// table.
QString tableSql(const QString &path)
{
    QString sql;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("schema"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND name='error'"));
        if (q.next())
            sql = q.value(0).toString();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("schema"));
    return sql;
}

// Builds a checker record whose lines and characters count from 0, as the checker gives them; the
// database is expected to hold the lines counted from 1.
Diagnostic record(int startLine, int startChar, int endLine, int endChar,
                  const char *message = "bir hata", bool withRule = true)
{
    Diagnostic d = {{"file", "/home/ogr/KivraKutu/deneme.py"},
                    {"severity", "error"},
                    {"message", message},
                    {"range",
                     {{"start", {{"line", startLine}, {"character", startChar}}},
                      {"end", {{"line", endLine}, {"character", endChar}}}}}};
    // Without the flag the key is absent, not null or empty, which is the case
    // missingRuleIsNullAndTheRestGoesOn needs.
    if (withRule)
        d["rule"] = "reportUndefinedVariable";
    return d;
}

// The fraction is either absent or exactly six digits; three digits, or a "T" between date and
// time, would not match.
const QRegularExpression kDateTime(
    QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}(\\.\\d{6})?$"));

} // namespace

// Each test function, and each data row of one, gets a new program folder from init(), so ids
// start at 1 and a file left by one test cannot satisfy another.
class TestErrorDb : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_dir.reset(new TempProgramDir(QStringList()));
        // The override outlives a test object, so it is put back to 0 both before and after each
        // test; tests that check MachineId set their own value.
        machineid::setAddressOverride(0);
    }
    void cleanup()
    {
        machineid::setAddressOverride(0);
        m_dir.reset();
    }

    // parentdir carries no closing slash while the folder's path() does, hence the slash added for
    // the comparison.
    void pathIsBelowTheProgramFolder()
    {
        error_outputs_to_db w;
        QCOMPARE(w.parentdir + QLatin1Char('/'), m_dir->path());
        QCOMPARE(w.databasePath(), m_dir->file("Config/errors.db"));
        QVERIFY(!QFile::exists(w.databasePath())); // the constructor touches nothing
    }

    // A QString made from "" is empty but not null, while QString() is null; both must count as
    // nothing to log and leave no file behind.
    void newLogWithNothingOpensNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString(QLatin1String(""));
        QTest::newRow("none") << QString();
    }
    void newLogWithNothingOpensNothing()
    {
        QFETCH(QString, text);
        error_outputs_to_db w;
        w.writeNewLog(QStringLiteral("/tmp/a.py"), text);
        QVERIFY(!QFile::exists(w.databasePath()));
    }

    // Three blanks are not an empty text: the log must be neither trimmed nor dropped, in contrast
    // to the two rows above.
    void newLogOfBlanksIsStored()
    {
        machineid::setAddressOverride(0x0a1b2c3d4e5fULL);
        error_outputs_to_db w;
        w.writeNewLog(QStringLiteral("/home/ogr/çalışma.py"), QStringLiteral("   "));
        const auto rows = readRows(w.databasePath());
        QCOMPARE(rows.size(), 1);
        const Row &r = rows.first();
        QCOMPARE(r["id"].toInt(), 1);
        // The address has 48 bits and the stored id keeps the low 40, so the leading 0a of
        // 0x0a1b2c3d4e5f is gone; the rest is stored as decimal text.
        QCOMPARE(r["MachineId"].toString(), QString::number(0x1b2c3d4e5fULL));
        QVERIFY2(kDateTime.match(r["DateTime"].toString()).hasMatch(), qPrintable(r["DateTime"].toString()));
        QCOMPARE(r["file"].toString(), QStringLiteral("/home/ogr/çalışma.py"));
        QCOMPARE(r["severity"].toString(), QStringLiteral("runtime error"));
        QCOMPARE(r["message"].toString(), QStringLiteral("   "));
        // A runtime log has no position, rule or source text, and these columns must be NULL, not
        // 0 or "".
        for (const char *col : {"startLine", "startChar", "endLine", "endChar", "rule", "IndicatedText"})
            QVERIFY2(r[col].isNull(), col);
    }

    void theTableIsExactlyTheProgramsTable()
    {
        error_outputs_to_db w;
        // An empty list still opens the database and creates the table, unlike writeNewLog with an
        // empty text, but adds no row.
        w.writePyrightError(DiagnosticList::array(), QString());
        QVERIFY(QFile::exists(w.databasePath()));
        QVERIFY(readRows(w.databasePath()).isEmpty());
        // SQLite keeps the statement without its "IF NOT EXISTS".
        QString expected = QString::fromLatin1(error_outputs_to_db::createTable);
        expected.replace(QStringLiteral("CREATE TABLE IF NOT EXISTS "), QStringLiteral("CREATE TABLE "));
        QCOMPARE(tableSql(w.databasePath()), expected);
        // The comparison above follows any edit of the constant, so the start of the statement is
        // also pinned here as a literal.
        QVERIFY(QString::fromLatin1(error_outputs_to_db::createTable)
                    .startsWith(QStringLiteral("CREATE TABLE IF NOT EXISTS [error]([id] INTEGER NOT NULL "
                                               "PRIMARY KEY AUTOINCREMENT,[MachineId] TEXT NULL,")));
    }

    void messagesAreBoundNotSpliced()
    {
        error_outputs_to_db w;
        // The text has what would break a spliced statement: a closing quote, a second statement,
        // a comment mark, a line feed and a placeholder sign. Two rows read back unchanged show
        // that the table survived.
        const QString nasty = QStringLiteral("x'); DROP TABLE error; --\n\"?\"");
        w.writeNewLog(nasty, nasty);
        w.writeCmdError(nasty, nasty, 3, nasty, nasty);
        const auto rows = readRows(w.databasePath());
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0]["message"].toString(), nasty);
        QCOMPARE(rows[1]["rule"].toString(), nasty);
        QCOMPARE(rows[1]["IndicatedText"].toString(), nasty);
    }

    // writeCmdError stores the line as given, even 0 or -3, with no shift by one as for checker
    // rows.
    void cmdErrorStoresItsArgumentsUnchanged_data()
    {
        QTest::addColumn<int>("line");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -3;
        QTest::newRow("positive") << 41;
    }
    void cmdErrorStoresItsArgumentsUnchanged()
    {
        QFETCH(int, line);
        error_outputs_to_db w;
        w.writeCmdError(QStringLiteral("/k/a.py"), QStringLiteral("Tanımsız bir ad kullandınız."), line,
                        QStringLiteral("NameError"), QStringLiteral("print(sayı)"));
        const auto rows = readRows(w.databasePath());
        QCOMPARE(rows.size(), 1);
        const Row &r = rows.first();
        QCOMPARE(r["severity"].toString(), QStringLiteral("runtime error"));
        QCOMPARE(r["message"].toString(), QStringLiteral("Tanımsız bir ad kullandınız."));
        QCOMPARE(r["startLine"].toInt(), line);
        QCOMPARE(r["rule"].toString(), QStringLiteral("NameError"));
        QCOMPARE(r["IndicatedText"].toString(), QStringLiteral("print(sayı)"));
        QVERIFY(r["startChar"].isNull() && r["endLine"].isNull() && r["endChar"].isNull());
    }

    // The indicated text of a checker row for the editor text "a\nb\nc\nd\ne\n"
    // (or its CRLF form).
    void checkerRows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("startLine");
        QTest::addColumn<int>("startChar");
        QTest::addColumn<int>("endLine");
        QTest::addColumn<int>("endChar");
        QTest::addColumn<QString>("indicated");
        const QString lf = QStringLiteral("ilk satır\nb = 2\nc = 3\nd = 4\ne = 5\n");
        const QString crlf = QStringLiteral("ilk satır\r\nb = 2\r\nc = 3\r\nd = 4\r\n");
        QTest::newRow("first line, whole") << lf << 0 << 4 << 0 << 6 << QStringLiteral("ilk satır");
        QTest::newRow("three lines run together") << lf << 2 << 0 << 4 << 1 << QStringLiteral("c = 3d = 4e = 5");
        // Splitting at the last line feed leaves an empty sixth line, so index 5 is still valid
        // and gives "".
        QTest::newRow("last line after the final line feed") << lf << 5 << 0 << 5 << 0 << QStringLiteral("");
        // A reversed range selects no line and gives "" without an error.
        QTest::newRow("end before start") << lf << 3 << 0 << 1 << 0 << QStringLiteral("");
        // Only "\n" separates lines, so the "\r" of a CRLF ending stays at the end of each line.
        QTest::newRow("crlf one line keeps the carriage return") << crlf << 1 << 0 << 1 << 3 << QStringLiteral("b = 2\r");
        QTest::newRow("crlf two lines") << crlf << 1 << 0 << 2 << 0 << QStringLiteral("b = 2\rc = 3\r");
    }
    void checkerRows()
    {
        QFETCH(QString, text);
        QFETCH(int, startLine);
        QFETCH(int, startChar);
        QFETCH(int, endLine);
        QFETCH(int, endChar);
        QFETCH(QString, indicated);
        machineid::setAddressOverride(0x0000123456789aULL);
        error_outputs_to_db w;
        DiagnosticList list = DiagnosticList::array();
        list.push_back(record(startLine, startChar, endLine, endChar));
        w.writePyrightError(list, text);
        const auto rows = readRows(w.databasePath());
        QCOMPARE(rows.size(), 1);
        const Row &r = rows.first();
        QCOMPARE(r["MachineId"].toString(), QString::number(0x123456789aULL));
        QVERIFY(kDateTime.match(r["DateTime"].toString()).hasMatch());
        QCOMPARE(r["file"].toString(), QStringLiteral("/home/ogr/KivraKutu/deneme.py"));
        QCOMPARE(r["severity"].toString(), QStringLiteral("error"));
        QCOMPARE(r["message"].toString(), QStringLiteral("bir hata"));
        QCOMPARE(r["startLine"].toInt(), startLine + 1);
        QCOMPARE(r["startChar"].toInt(), startChar);
        QCOMPARE(r["endLine"].toInt(), endLine + 1);
        QCOMPARE(r["endChar"].toInt(), endChar);
        QCOMPARE(r["rule"].toString(), QStringLiteral("reportUndefinedVariable"));
        // NULL and "" both become an empty QString, so the comparison below could not tell them
        // apart without this check.
        QVERIFY(!r["IndicatedText"].isNull());
        QCOMPARE(r["IndicatedText"].toString(), indicated);
    }

    void checkerRowsFromTheEditorText()
    {
        QsciScintilla editor;
        // Without UTF-8 mode QScintilla keeps the text as Latin-1, which has no "ı", and the
        // expected line would not come back.
        editor.setUtf8(true);
        editor.setText(QStringLiteral("x = 1\r\nyazdır(x)\r\n"));
        DiagnosticList list = DiagnosticList::array();
        list.push_back(record(1, 0, 1, 2));
        error_outputs_to_db w;
        // This overload takes the text from the editor itself; the CRLF endings must survive the
        // trip, as the "\r" in the expected text shows.
        w.writePyrightError(list, &editor);
        QCOMPARE(readRows(w.databasePath()).first()["IndicatedText"].toString(), QStringLiteral("yazdır(x)\r"));
    }

    void emptyAndBlankMessagesAreStoredAsText()
    {
        DiagnosticList list = DiagnosticList::array();
        list.push_back(record(0, 0, 0, 0, ""));
        list.push_back(record(0, 0, 0, 0, "  \n "));
        error_outputs_to_db w;
        w.writePyrightError(list, QStringLiteral("a\n"));
        const auto rows = readRows(w.databasePath());
        QCOMPARE(rows.size(), 2);
        // An empty message is a message: it must be stored as "" and not turned into NULL.
        QVERIFY(!rows[0]["message"].isNull());
        QCOMPARE(rows[0]["message"].toString(), QString());
        QCOMPARE(rows[1]["message"].toString(), QStringLiteral("  \n "));
    }

    void missingRuleIsNullAndTheRestGoesOn()
    {
        DiagnosticList list = DiagnosticList::array();
        list.push_back(record(0, 0, 0, 1, "birinci"));
        // A missing rule is the one gap tested here that does not end the call; a missing message
        // or range end does, as the next test shows.
        list.push_back(record(1, 0, 1, 1, "kuralsız", false));
        list.push_back(record(2, 0, 2, 1, "üçüncü"));
        error_outputs_to_db w;
        w.writePyrightError(list, QStringLiteral("a\nb\nc\n"));
        const auto rows = readRows(w.databasePath());
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0]["rule"].toString(), QStringLiteral("reportUndefinedVariable"));
        QVERIFY(rows[1]["rule"].isNull());
        QCOMPARE(rows[1]["IndicatedText"].toString(), QStringLiteral("b"));
        QCOMPARE(rows[2]["message"].toString(), QStringLiteral("üçüncü"));
        QCOMPARE(rows[2]["rule"].toString(), QStringLiteral("reportUndefinedVariable"));
        QVERIFY(rows[0]["id"].toInt() < rows[1]["id"].toInt());
        QVERIFY(rows[1]["id"].toInt() < rows[2]["id"].toInt());
    }

    // A record that cannot be stored ends the call: the rows before it are
    // committed, it and the rows after it are not.
    void failingRecordAfterEarlierOnes_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("range past the last line") << "past";
        QTest::newRow("negative line") << "negative";
        QTest::newRow("no message") << "nomessage";
        QTest::newRow("no range end") << "noend";
        QTest::newRow("line is not a number") << "notnumber";
    }
    void failingRecordAfterEarlierOnes()
    {
        QFETCH(QString, what);
        Diagnostic bad = record(0, 0, 0, 0, "bozuk");
        if (what == "past")
            bad = record(1, 0, 7, 0, "bozuk");
        else if (what == "negative")
            bad = record(-1, 0, -1, 0, "bozuk");
        else if (what == "nomessage")
            bad.erase("message");
        else if (what == "noend")
            bad["range"].erase("end");
        else if (what == "notnumber")
            bad["range"]["start"]["line"] = "ikinci";

        DiagnosticList list = DiagnosticList::array();
        list.push_back(record(0, 0, 0, 1, "bir"));
        list.push_back(record(1, 0, 1, 1, "iki"));
        list.push_back(bad);
        list.push_back(record(2, 0, 2, 1, "dört"));
        error_outputs_to_db w;
        bool threw = false;
        try {
            w.writePyrightError(list, QStringLiteral("a\nb\nc"));
        } catch (const ErrorDbError &) {
            threw = true;
        }
        // Only ErrorDbError is caught; an exception of another type, such as one from the JSON
        // library, would escape and fail the test.
        QVERIFY(threw);
        const auto rows = readRows(w.databasePath());
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0]["message"].toString(), QStringLiteral("bir"));
        QCOMPARE(rows[1]["message"].toString(), QStringLiteral("iki"));

        // The file is usable afterwards, and ids go on.
        w.writeNewLog(QStringLiteral("/k/a.py"), QStringLiteral("Traceback"));
        QCOMPARE(readRows(w.databasePath()).size(), 3);
    }

    void machineIdKeepsTheLow40Bits()
    {
        error_outputs_to_db w;
        // The two addresses differ only in their top 8 bits, 0x11 and 0x22, which the 40-bit id
        // drops, so both rows must carry the same MachineId.
        machineid::setAddressOverride(0x11aabbccddeeULL);
        w.writeNewLog(QStringLiteral("a"), QStringLiteral("x"));
        machineid::setAddressOverride(0x22aabbccddeeULL);
        w.writeNewLog(QStringLiteral("a"), QStringLiteral("x"));
        QCOMPARE(error_outputs_to_db::generate_system_id(), 0xaabbccddeeULL);
        const auto rows = readRows(w.databasePath());
        QCOMPARE(rows[0]["MachineId"].toString(), QString::number(0xaabbccddeeULL));
        QCOMPARE(rows[1]["MachineId"].toString(), rows[0]["MachineId"].toString());
    }

    void withoutConfigFolderEveryWriteFails()
    {
        // SQLite creates files but not folders. All three write methods must report this, and none
        // may create the folder to help itself.
        QVERIFY(QDir(m_dir->file("Config")).removeRecursively());
        error_outputs_to_db w;
        DiagnosticList list = DiagnosticList::array();
        list.push_back(record(0, 0, 0, 0));
        QVERIFY_EXCEPTION_THROWN(w.writeNewLog(QStringLiteral("a"), QStringLiteral("x")), ErrorDbError);
        QVERIFY_EXCEPTION_THROWN(w.writeCmdError(QStringLiteral("a"), QStringLiteral("x"), 1, QStringLiteral("r"),
                                                 QStringLiteral("t")),
                                 ErrorDbError);
        QVERIFY_EXCEPTION_THROWN(w.writePyrightError(list, QStringLiteral("a")), ErrorDbError);
        QVERIFY(!QFile::exists(m_dir->file("Config")));
        QVERIFY(!QFile::exists(w.databasePath()));
    }

    // Another program holding the file's write lock makes the write fail
    // (after SQLite's wait) instead of losing the row silently.
    void lockedDatabaseFails()
    {
        error_outputs_to_db w;
        // Creates the file and its table first, so that the later failure comes from the lock
        // alone.
        w.writeNewLog(QStringLiteral("a"), QStringLiteral("önce"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
            db.setDatabaseName(w.databasePath());
            QVERIFY(db.open());
            QSqlQuery q(db);
            // An exclusive transaction keeps other connections from writing until the ROLLBACK
            // below.
            QVERIFY(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            QElapsedTimer t;
            t.start();
            QVERIFY_EXCEPTION_THROWN(w.writeNewLog(QStringLiteral("a"), QStringLiteral("sonra")), ErrorDbError);
            // Throwing is not enough: a writer that gave up at once would fail here, because at
            // least four seconds must pass.
            QVERIFY2(t.elapsed() >= 4000, "the writer waits for the lock first");
            QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));
        // Still one row: the refused text was not written late, after the lock was released.
        QCOMPARE(readRows(w.databasePath()).size(), 1);
    }

private:
    std::unique_ptr<TempProgramDir> m_dir;
};

// One test creates a QsciScintilla, and a widget needs the application object that this macro sets
// up.
QTEST_MAIN(TestErrorDb)
#include "tst_errordb.moc"
