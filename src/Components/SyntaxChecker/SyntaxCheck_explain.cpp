// The runtime-error templates of Config/error_texts.db and the explanation of
// a failed run's error output with them.
#include "SyntaxCheck.h"

#include "Components/ErrorConsole/error_outputs_to_db.h"
#include "Components/ErrorConsole/errorconsole.h"
#include "codeeditor.h"
#include "textrules.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>
#include <cstdio>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString &why)
{
    throw std::runtime_error(why.toStdString());
}

// One read-only connection to the template database for one use, under a
// name of its own; a missing file is not created.
class TemplateDb {
public:
    explicit TemplateDb(const QString &path)
    {
        static QAtomicInt counter;
        m_name = QStringLiteral("kivra-error-texts-%1").arg(counter.fetchAndAddRelaxed(1));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open())
            fail(QStringLiteral("%1 açılamadı: %2").arg(path, db.lastError().text()));
    }
    ~TemplateDb()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    TemplateDb(const TemplateDb &) = delete;
    TemplateDb &operator=(const TemplateDb &) = delete;

    QSqlQuery query(const QString &sql, const QVariantList &values = {})
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        if (!q.prepare(sql))
            fail(q.lastError().text());
        for (const QVariant &v : values)
            q.addBindValue(v);
        if (!q.exec())
            fail(q.lastError().text());
        return q;
    }

private:
    QString m_name;
};

// Every shortest piece from `open` to the next `close` becomes the two
// characters alone, left to right, without overlaps.
QString collapse(const QString &text, QChar open, QChar close)
{
    QString out;
    int i = 0;
    while (i < text.size()) {
        if (text.at(i) == open) {
            const int end = text.indexOf(close, i + 1);
            if (end >= 0) {
                out += open;
                out += close;
                i = end + 1;
                continue;
            }
        }
        out += text.at(i);
        ++i;
    }
    return out;
}

bool isDigits(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (const QChar ch : s)
        if (!ch.isDigit())
            return false;
    return true;
}

QString takeFirst(QStringList &list, const char *what)
{
    if (list.isEmpty())
        fail(QStringLiteral("%1 için değer yok").arg(QLatin1String(what)));
    return list.takeFirst();
}

const QStringList &typeStrList()
{
    static const QStringList list = [] {
        QStringList l;
        for (const char *t : {"str", "int", "float", "complex", "list", "tuple", "range", "dict", "set",
                              "frozenset", "bool", "bytes", "bytearray", "memoryview"})
            l << QLatin1Char('"') + QLatin1String(t) + QLatin1Char('"');
        return l;
    }();
    return list;
}

// A Python frame line of a traceback: `File "<path>", line N, in <name>`.
// The quote after "File" tells it from an error line such as
// "FileNotFoundError: ...".
bool isFrameLine(const QString &piece)
{
    return textrules::lstrip(piece).startsWith(QLatin1String("File \""));
}

// The same file, whether the traceback names it as the editor does or by
// another way to the same place.
bool sameFile(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace

std::optional<writeLog::RaisingFrame> writeLog::raisingFrame(const QString &message, const QString &file)
{
    if (file.isEmpty())
        return std::nullopt;
    const QStringList pieces = message.split(QLatin1Char('\n'));
    // The last traceback: an exception raised while another was handled
    // prints the first one, then its own.
    int first = 0;
    for (int i = pieces.size() - 1; i >= 0; --i) {
        if (textrules::strip(pieces.at(i)).startsWith(QLatin1String("Traceback (most recent call last):"))) {
            first = i + 1;
            break;
        }
    }
    static const QRegularExpression frame(QStringLiteral("^\\s*File \"(.*)\", line (\\d+)"));
    std::optional<RaisingFrame> found;
    for (int i = first; i < pieces.size(); ++i) {
        const QRegularExpressionMatch m = frame.match(pieces.at(i));
        if (!m.hasMatch() || !sameFile(m.captured(1), file))
            continue;
        bool ok = false;
        const int line = m.captured(2).toInt(&ok);
        if (!ok)
            continue;
        RaisingFrame f;
        f.line = line;
        // The source line stands under its frame, unless the file could not
        // be read when the traceback was printed.
        if (i + 1 < pieces.size() && !isFrameLine(pieces.at(i + 1)))
            f.source = textrules::strip(pieces.at(i + 1));
        found = f;
    }
    return found;
}

// ---------------------------------------------------------------- templates

QString writeLog::templateDatabasePath() const
{
    return parentdir + QStringLiteral("/Config/error_texts.db");
}

void writeLog::initalizeRuntimeErrorList()
{
    try {
        TemplateDb db(templateDatabasePath());
        QSqlQuery q = db.query(QStringLiteral("SELECT * FROM errorMessage"));
        while (q.next()) {
            QVariantList row;
            const int n = q.record().count();
            for (int i = 0; i < n; ++i)
                row << q.value(i);
            runtimeErrorList << row;
        }
    } catch (const std::exception &e) {
        // Without templates every runtime error is shown as it came.
        runtimeErrorList.clear();
        QTextStream(stdout) << "error texts: " << QString::fromUtf8(e.what()) << '\n';
        return;
    }
    transformRuntimeErrorList();
}

void writeLog::transformRuntimeErrorList()
{
    for (QVariantList &row : runtimeErrorList) {
        if (row.isEmpty())
            continue;
        row[0] = templatePattern(row.at(0).toString());
    }
}

QString writeLog::templatePattern(const QString &english)
{
    // 1. Example values become empty markers.
    QString t = collapse(english, QLatin1Char('('), QLatin1Char(')'));
    t = collapse(t, QLatin1Char('['), QLatin1Char(']'));
    t = collapse(t, QLatin1Char('"'), QLatin1Char('"'));
    t = collapse(t, QLatin1Char('\''), QLatin1Char('\''));

    // 2. Escape the punctuation that means something in a pattern, and white space.
    static const QString special = QStringLiteral("()[]{}?*+-|^$\\.&~# \t\n\r\v\f");
    QString escaped;
    for (const QChar ch : t) {
        if (special.contains(ch))
            escaped += QLatin1Char('\\');
        escaped += ch;
    }

    // 3. Markers become groups, in this order.
    static const QList<QPair<QString, QString>> markers = {
        {QStringLiteral("func\\(\\)"), QStringLiteral("(\\S+)")},
        {QStringLiteral("\\(\\)"), QStringLiteral("(\\(.*?\\))")},
        {QStringLiteral("\\[\\]"), QStringLiteral("(\\[.*?\\])")},
        {QStringLiteral("\"\""), QStringLiteral("(\".*?\")")},
        {QStringLiteral("''"), QStringLiteral("('.*?')")},
        {QStringLiteral("<TYPE>"), QStringLiteral("(\\S+)")},
        {QStringLiteral("\\#\\-\\#"), QStringLiteral("(\\d+)")},
        {QStringLiteral("\\#\\#"), QStringLiteral("(\\d+)")},
        {QStringLiteral("\\-\\#"), QStringLiteral("(\\d+)")},
        {QStringLiteral("\\?"), QStringLiteral("(\\S+)")},
        {QStringLiteral("\\#"), QStringLiteral("(\\d+)")},
    };
    for (const auto &m : markers)
        escaped.replace(m.first, m.second);
    return escaped;
}

// -------------------------------------------------------------- explanation

Diagnostic writeLog::recordTemplate()
{
    return Diagnostic{{"file", " "},
                      {"severity", "error"},
                      {"message", " "},
                      {"range",
                       {{"start", {{"line", -1}, {"character", -1}}},
                        {"end", {{"line", -1}, {"character", -1}}}}},
                      {"rule", " "}};
}

writeLog::Explained writeLog::explain(const QString &message, const QString &file) const
{
    Explained out;
    const QStringList pieces = message.split(QLatin1Char('\n'));
    const QStringList lines = textrules::splitLines(message);

    // 1. The failing source text: the piece after the innermost frame line.
    bool found = false;
    QString remembered;
    for (int i = pieces.size() - 1; i >= 0; --i) {
        const QString &piece = pieces.at(i);
        if (isFrameLine(piece)) {
            const int comma = piece.indexOf(QLatin1Char(','));
            if (comma < 0 || piece.mid(comma + 1).split(QLatin1Char(' ')).size() < 3)
                fail(QStringLiteral("çerçeve satırı okunamadı"));
            out.source = textrules::strip(remembered);
            found = true;
            break;
        }
        remembered = piece;
    }
    if (!found)
        fail(QStringLiteral("çerçeve satırı yok"));

    // 2. The values of the error line.
    if (pieces.size() < 2)
        fail(QStringLiteral("hata satırı yok"));
    QStringList funcList, numList, tyList, apostropheList, doubleList;
    for (QString word : pieces.at(pieces.size() - 2).split(QLatin1Char(' '))) {
        word.remove(QLatin1Char(','));
        word.remove(QLatin1Char(';'));
        if (word.startsWith(QLatin1Char('(')))
            word.remove(0, 1);
        if (word.endsWith(QLatin1Char(']')))
            word.chop(1);
        word.remove(QLatin1Char(':'));
        if (word.endsWith(QLatin1Char(')')))
            word.chop(1);

        if (word.endsWith(QLatin1String("()"))) {
            funcList << word;
            continue;
        }
        const QStringList dash = word.split(QLatin1Char('-'));
        if (dash.size() == 2) {
            if (isDigits(dash.at(0)) && isDigits(dash.at(1)))
                numList << dash.at(0) << dash.at(1);
            continue;
        }
        if (isDigits(word))
            numList << word;
        else if (typeStrList().contains(word))
            tyList << word;
        else if (word.startsWith(QLatin1Char('\'')) && word.endsWith(QLatin1Char('\'')))
            apostropheList << word;
        else if (word.startsWith(QLatin1Char('"')) && word.endsWith(QLatin1Char('"')))
            doubleList << word;
    }

    // 3. The line number of the outermost frame.
    if (lines.size() < 2)
        fail(QStringLiteral("satır numarası yok"));
    static const QRegularExpression lineNo(QStringLiteral("line ([0-9]+)"));
    const QRegularExpressionMatch lm = lineNo.match(lines.at(1));
    if (!lm.hasMatch())
        fail(QStringLiteral("satır numarası yok"));
    bool ok = false;
    out.line = lm.captured(1).toInt(&ok);
    if (!ok)
        fail(QStringLiteral("satır numarası okunamadı"));

    // The line that raised: a function of the learner's file called from the
    // main program raises on its own line, not on the call's, and of chained
    // exceptions the last one counts. The outermost frame above stays only
    // when no frame of the last traceback names the file.
    if (const auto raising = raisingFrame(message, file)) {
        out.line = raising->line;
        out.source = raising->source;
    }

    // 4. The final line.
    const QString finalLine = lines.last();

    // 5. The first template that fits the whole final line.
    const QVariantList *chosen = nullptr;
    for (const QVariantList &entry : runtimeErrorList) {
        if (entry.size() < 3)
            continue;
        const QString pattern = entry.at(0).toString();
        const QRegularExpression re(QStringLiteral("^") + pattern + QStringLiteral("$"),
                                    QRegularExpression::DotMatchesEverythingOption
                                        | QRegularExpression::UseUnicodePropertiesOption);
        if (!re.isValid())
            fail(QStringLiteral("geçersiz kalıp: %1").arg(pattern));
        if (re.match(finalLine).hasMatch() || pattern == finalLine) {
            chosen = &entry;
            break;
        }
    }
    if (!chosen)
        fail(QStringLiteral("uyan kalıp yok"));

    QString turkish = chosen->at(2).toString();
    if (chosen->at(2).isNull())
        fail(QStringLiteral("Türkçe kalıp yok"));

    // 6 and 7. The words in which the error line differs from the stored
    // English template go into the Turkish text in place of the template's.
    if (!chosen->at(1).isNull()) {
        TemplateDb db(templateDatabasePath());
        QSqlQuery q = db.query(QStringLiteral("select * from errorMessage where hash = ?"), {chosen->at(1)});
        if (!q.next())
            fail(QStringLiteral("kalıp bulunamadı"));
        QString stored = q.value(0).toString();
        stored.replace(QStringLiteral("(#-#: )"), QStringLiteral("(#-#:)"));
        const QStringList templateWords = textrules::splitWhitespace(stored);
        const QStringList messageWords = textrules::splitWhitespace(finalLine);
        if (messageWords.size() < templateWords.size())
            fail(QStringLiteral("hata satırı kalıptan kısa"));
        for (int i = 0; i < templateWords.size(); ++i) {
            const QString &tw = templateWords.at(i);
            const QString &mw = messageWords.at(i);
            if (tw == mw)
                continue;
            const int at = turkish.indexOf(tw);
            if (at >= 0)
                turkish.replace(at, tw.size(), mw);
        }
    }

    // 8. The placeholders left in the Turkish text take the values in order.
    QString result;
    for (QString word : turkish.split(QLatin1Char(' '))) {
        bool comma = false, semicolon = false;
        if (word.contains(QLatin1Char(','))) {
            word.remove(QLatin1Char(','));
            comma = true;
        }
        if (word.contains(QLatin1Char(';'))) {
            word.remove(QLatin1Char(';'));
            semicolon = true;
        }
        if (word == QLatin1String("func()")) {
            result += takeFirst(funcList, "func()") + QLatin1Char(' ');
        } else if (word.contains(QLatin1String("##"))) {
            if (numList.isEmpty())
                fail(QStringLiteral("## için değer yok"));
            const int last = word.lastIndexOf(QLatin1Char('#'));
            result += word.left(last) + numList.first() + word.mid(last + 1) + QLatin1Char(' ');
        } else if (word.contains(QLatin1Char('#'))) {
            const QString value = takeFirst(numList, "#");
            result += QString(word).replace(QLatin1Char('#'), value) + QLatin1Char(' ');
        } else if (word == QLatin1String("(\"\"")) {
            result += QLatin1Char('(') + takeFirst(tyList, "(\"\"") + QLatin1Char(' ');
        } else if (word == QLatin1String("''")) {
            result += takeFirst(apostropheList, "''") + QLatin1Char(' ');
        } else if (word == QLatin1String("\"\"")) {
            result += takeFirst(doubleList, "\"\"") + QLatin1Char(' ');
        } else {
            result += word + QLatin1Char(' ');
        }
        if (comma) {
            result.chop(1);
            result += QStringLiteral(", ");
        }
        if (semicolon) {
            result.chop(1);
            result += QStringLiteral("; ");
        }
    }

    // 9. Without the last blank.
    result.chop(1);
    out.explanation = result;

    // The rule stored with the error: its type, the final line up to ":".
    const int colon = finalLine.indexOf(QLatin1Char(':'));
    out.rule = colon >= 0 ? finalLine.left(colon) : finalLine;
    return out;
}

std::optional<QString> writeLog::showCmdMessage(const QString &message, codeeditor::CodeEditor *textPad)
{
    if (!textPad)
        return std::nullopt;
    const QString filename = textPad->filename;
    try {
        const Explained e = explain(message, filename);
        const QString shown = e.source + QLatin1Char('\n') + e.explanation;

        Diagnostic record = recordTemplate();
        record["severity"] = "runtime error";
        record["file"] = filename.toStdString();
        record["message"] = shown.toStdString();
        // The error is on line N of the traceback; records count from 0.
        record["range"]["start"]["line"] = e.line - 1;
        record["range"]["end"]["line"] = e.line - 1;
        auto list = std::make_shared<DiagnosticList>(DiagnosticList::array({record}));
        parseData = nlohmann::ordered_json{{"diagnostics", nullptr}};
        parseDiagnostics = list;
        errDict.insert(textPad, list);

        errorConsole->add(list, textPad);
        openConsole();
        dataBase->writeCmdError(filename, e.explanation, e.line, e.rule, e.source);
        return shown;
    } catch (...) {
    }

    // Unexplained: the output itself is the one record.
    Diagnostic record = recordTemplate();
    record["severity"] = "runtime error";
    record["file"] = filename.toStdString();
    record["message"] = message.toStdString();
    auto list = std::make_shared<DiagnosticList>(DiagnosticList::array({record}));
    parseData = nlohmann::ordered_json{{"diagnostics", nullptr}};
    parseDiagnostics = list;
    errDict.insert(textPad, list);

    // A turtle window closed while drawing is no error of the learner's.
    static const QString tclError =
        QStringLiteral("_tkinter.TclError: invalid command name \".!canvas\"");
    for (const QString &piece : message.split(QLatin1Char('\n')))
        if (piece == QLatin1String("turtle.Terminator") || piece == tclError)
            return std::nullopt;

    errorConsole->add(list, textPad);
    openConsole();
    try {
        dataBase->writeNewLog(filename, message);
    } catch (const std::exception &e) {
        // The learner has seen the output; only the stored copy is missing.
        QTextStream(stdout) << "error output database: " << QString::fromUtf8(e.what()) << '\n';
    }
    return message;
}
