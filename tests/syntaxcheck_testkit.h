#pragma once
// What the type-check coordinator's tests share: a temporary program folder,
// the real error console in a real vertical splitter, a recording sound
// player, a coordinator built on them, and helpers for template tables,
// records and the error-output database.
#include "Components/ErrorConsole/errorconsole.h"
#include "Components/SyntaxChecker/SyntaxCheck.h"
#include "codeeditor.h"
#include "sound.h"
#include "tempprogramdir.h"

#include <QLabel>
#include <QSplitter>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>
#include <QtTest>
#include <memory>

namespace sctest {

struct TemplateRow {
    QString english;
    QVariant hash;
    QString turkish;
};

// Writes Config/error_texts.db of the folder with exactly these rows.
inline void writeTemplates(const TempProgramDir &dir, const QList<TemplateRow> &rows,
                           bool withTable = true)
{
    const QString path = dir.file(QStringLiteral("Config/error_texts.db"));
    QFile::remove(path);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sctest-templates"));
        db.setDatabaseName(path);
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QSqlQuery q(db);
        if (withTable) {
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE errorMessage(englishTemplate TEXT, hash TEXT, "
                                          "turkishTemplate TEXT)")));
            for (const TemplateRow &r : rows) {
                QVERIFY(q.prepare(QStringLiteral("INSERT INTO errorMessage VALUES (?, ?, ?)")));
                q.addBindValue(r.english);
                q.addBindValue(r.hash);
                q.addBindValue(r.turkish);
                QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            }
        } else {
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE other(x TEXT)")));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("sctest-templates"));
}

// The rows of table `error` of the error-output database, each as its
// columns by name; empty when the database does not exist.
inline QList<QVariantMap> errorRows(const TempProgramDir &dir)
{
    QList<QVariantMap> out;
    const QString path = dir.file(QStringLiteral("Config/errors.db"));
    if (!QFileInfo::exists(path))
        return out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sctest-errors"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT * FROM error ORDER BY id"))) {
                while (q.next()) {
                    QVariantMap row;
                    for (int i = 0; i < q.record().count(); ++i)
                        row.insert(q.record().fieldName(i), q.value(i));
                    out << row;
                }
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("sctest-errors"));
    return out;
}

inline Diagnostic record(int startLine, int startChar, int endLine, int endChar,
                         const char *message = "m", const char *severity = "error")
{
    return Diagnostic{{"file", "/tmp/a.py"},
                      {"severity", severity},
                      {"message", message},
                      {"range",
                       {{"start", {{"line", startLine}, {"character", startChar}}},
                        {"end", {{"line", endLine}, {"character", endChar}}}}},
                      {"rule", "reportX"}};
}

inline std::shared_ptr<DiagnosticList> listOf(std::initializer_list<Diagnostic> records)
{
    auto l = std::make_shared<DiagnosticList>(DiagnosticList::array());
    for (const auto &r : records)
        l->push_back(r);
    return l;
}

inline QList<int> range(const Diagnostic &d)
{
    return {diagnostic::startLine(d), diagnostic::startCharacter(d), diagnostic::endLine(d),
            diagnostic::endCharacter(d)};
}

// The console, the splitter and the coordinator on a temporary program folder.
// `copy` names the folders of the built program folder to copy (Config
// brings the shipped template table).
struct Rig {
    explicit Rig(const QStringList &copy = {}, std::function<void(TempProgramDir &)> prepare = {})
        : dir(copy)
    {
        if (prepare)
            prepare(dir);
        sound::setPlayer(&player);
        console = new errorconsole::ErrorConsole;
        tabs = new QLabel(QStringLiteral("sekmeler"));
        splitter.setOrientation(Qt::Vertical);
        splitter.addWidget(tabs);
        splitter.addWidget(console);
        splitter.resize(400, 714 + splitter.handleWidth());
        splitter.setSizes({0, 0});
        QString home = dir.path();
        home.chop(1);
        log = std::make_unique<writeLog>(home, console, &splitter);
    }
    ~Rig()
    {
        log.reset();
        sound::setPlayer(nullptr);
    }

    int rows() const { return console->tableWidget->rowCount(); }
    QString cell(int row, int column) const
    {
        auto *item = console->tableWidget->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }

    TempProgramDir dir;
    sound::RecordingPlayer player;
    QSplitter splitter;
    errorconsole::ErrorConsole *console = nullptr;
    QLabel *tabs = nullptr;
    std::unique_ptr<writeLog> log;
};

const QList<int> kOpen{500, 214};
const QList<int> kClosed{714, 0};

} // namespace sctest
