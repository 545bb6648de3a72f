#include "checkerreport.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>
#include <stdexcept>

namespace checkerreport {

namespace {

// All rows of one query on a database opened read-only for this call.
QList<QVariantList> readRows(const QString &path, const QString &sql)
{
    static QAtomicInt counter;
    const QString name = QStringLiteral("kivra-checker-report-%1").arg(counter.fetchAndAddRelaxed(1));
    QList<QVariantList> rows;
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!QFileInfo::exists(path)) {
            error = QStringLiteral("%1 yok").arg(path);
        } else if (!db.open()) {
            error = db.lastError().text();
        } else {
            QSqlQuery q(db);
            if (!q.exec(sql)) {
                error = q.lastError().text();
            } else {
                while (q.next()) {
                    QVariantList row;
                    for (int i = 0; i < q.record().count(); ++i)
                        row << q.value(i);
                    rows << row;
                }
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
    return rows;
}

// The source text of the lines a record names, joined with line feeds.
QString recordSource(const Diagnostic &d, const QStringList &lines)
{
    const int first = qMax(0, diagnostic::startLine(d));
    const int last = qMin(lines.size() - 1, qMax(first, diagnostic::endLine(d)));
    QStringList out;
    for (int i = first; i <= last; ++i)
        out << lines.at(i);
    return out.join(QLatin1Char('\n'));
}

bool definesClass(const QStringList &lines, const QString &name)
{
    if (name.isEmpty())
        return false;
    const QRegularExpression re(QStringLiteral("^\\s*class\\s+") + QRegularExpression::escape(name)
                                + QStringLiteral("\\b"));
    for (const QString &line : lines)
        if (re.match(line).hasMatch())
            return true;
    return false;
}

// Some line gives the attribute a value: "x.name = ..." or "x.name += ...",
// not a comparison "x.name == ...".
bool assignsAttribute(const QStringList &lines, const QString &name)
{
    if (name.isEmpty())
        return false;
    const QRegularExpression re(QStringLiteral("\\.") + QRegularExpression::escape(name)
                                + QStringLiteral("\\s*(=(?!=)|[-+*/%]=)"));
    for (const QString &line : lines)
        if (re.match(line).hasMatch())
            return true;
    return false;
}

} // namespace

TextRow ReportRules::textRow(const QString &english, const QString &turkish)
{
    static const QRegularExpression marker(QStringLiteral("\\{(\\w+)\\}"));
    TextRow row;
    row.turkish = turkish;
    QString pattern = QStringLiteral("^");
    int at = 0;
    QRegularExpressionMatchIterator it = marker.globalMatch(english);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        pattern += QRegularExpression::escape(english.mid(at, m.capturedStart() - at));
        pattern += QStringLiteral("(.*?)");
        row.names << m.captured(1);
        at = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(english.mid(at)) + QStringLiteral("$");
    row.english = QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption);
    return row;
}

void ReportRules::load(const QString &programDir)
{
    filters.clear();
    texts.clear();
    try {
        for (const QVariantList &r :
             readRows(programDir + QStringLiteral("/Config/checker_filter.db"),
                      QStringLiteral("SELECT rule, pattern, condition FROM reportFilter ORDER BY rowid"))) {
            FilterRow row{r.value(0).toString(),
                          QRegularExpression(r.value(1).toString(), QRegularExpression::UseUnicodePropertiesOption),
                          r.value(2).toString()};
            if (!row.pattern.isValid())
                throw std::runtime_error(("geçersiz kalıp: " + r.value(1).toString()).toStdString());
            filters << row;
        }
    } catch (const std::exception &e) {
        filters.clear();
        QTextStream(stdout) << "checker filter: " << QString::fromUtf8(e.what()) << '\n';
    }
    try {
        for (const QVariantList &r :
             readRows(programDir + QStringLiteral("/Config/checker_texts.db"),
                      QStringLiteral("SELECT english, turkish FROM checkerText ORDER BY rowid")))
            texts << textRow(r.value(0).toString(), r.value(1).toString());
    } catch (const std::exception &e) {
        texts.clear();
        QTextStream(stdout) << "checker texts: " << QString::fromUtf8(e.what()) << '\n';
    }
}

bool ReportRules::holds(const QString &condition, const QRegularExpressionMatch &m, const Diagnostic &d,
                        const QStringList &sourceLines) const
{
    if (condition == QLatin1String("keyIsDictGet")) {
        // max(sayac, key=sayac.get): the key is a dictionary's get method,
        // named, not called.
        static const QRegularExpression key(
            QStringLiteral("\\bkey\\s*=\\s*[A-Za-z_]\\w*(\\s*\\.\\s*\\w+)*\\s*\\.\\s*get\\b(?!\\s*\\()"),
            QRegularExpression::UseUnicodePropertiesOption);
        return key.match(recordSource(d, sourceLines)).hasMatch();
    }
    if (condition == QLatin1String("ownClass"))
        return definesClass(sourceLines, m.captured(1));
    if (condition == QLatin1String("ownClassAssigned"))
        return definesClass(sourceLines, m.captured(1)) && assignsAttribute(sourceLines, m.captured(2));
    return false; // an unknown condition drops nothing
}

bool ReportRules::dropped(const Diagnostic &d, const QStringList &sourceLines) const
{
    if (sourceLines.isEmpty())
        return false;
    const QString rule = diagnostic::text(d, "rule");
    const QString firstLine = diagnostic::text(d, "message").section(QLatin1Char('\n'), 0, 0);
    for (const FilterRow &f : filters) {
        if (f.rule != rule)
            continue;
        const QRegularExpressionMatch m = f.pattern.match(firstLine);
        if (m.hasMatch() && holds(f.condition, m, d, sourceLines))
            return true;
    }
    return false;
}

QString ReportRules::turkish(const QString &message) const
{
    if (texts.isEmpty())
        return message;
    QStringList lines = message.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        int indent = 0;
        // The checker indents addenda with no-break spaces.
        while (indent < line.size()
               && (line.at(indent) == QLatin1Char(' ') || line.at(indent) == QChar(0x00A0)))
            ++indent;
        const QString body = line.mid(indent);
        for (const TextRow &row : texts) {
            const QRegularExpressionMatch m = row.english.match(body);
            if (!m.hasMatch())
                continue;
            QString out = row.turkish;
            for (int i = 0; i < row.names.size(); ++i)
                out.replace(QLatin1Char('{') + row.names.at(i) + QLatin1Char('}'), m.captured(i + 1));
            line = line.left(indent) + out;
            break;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

void ReportRules::apply(nlohmann::ordered_json &report, const QString &source) const
{
    auto diags = report.find("diagnostics");
    if (diags == report.end() || !diags->is_array())
        return;
    const QStringList sourceLines = source.isEmpty() ? QStringList() : source.split(QLatin1Char('\n'));
    nlohmann::ordered_json kept = nlohmann::ordered_json::array();
    int errors = 0, warnings = 0, notes = 0;
    for (auto &d : *diags) {
        if (d.is_object() && dropped(d, sourceLines))
            continue;
        if (d.is_object() && d.contains("message") && d["message"].is_string())
            d["message"] = turkish(diagnostic::text(d, "message")).toStdString();
        const QString severity = d.is_object() ? diagnostic::text(d, "severity") : QString();
        if (severity == QLatin1String("error"))
            ++errors;
        else if (severity == QLatin1String("warning"))
            ++warnings;
        else if (severity == QLatin1String("information"))
            ++notes;
        kept.push_back(std::move(d));
    }
    *diags = std::move(kept);
    auto summary = report.find("summary");
    if (summary != report.end() && summary->is_object()) {
        (*summary)["errorCount"] = errors;
        if (summary->contains("warningCount"))
            (*summary)["warningCount"] = warnings;
        if (summary->contains("informationCount"))
            (*summary)["informationCount"] = notes;
    }
}

} // namespace checkerreport
