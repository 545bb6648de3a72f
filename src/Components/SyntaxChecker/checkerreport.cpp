#include "checkerreport.h"

#include <QAtomicInt>
#include <QHash>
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

// A Python identifier: Unicode letters (and, after the first, digits and
// joining marks) as the language takes them.
const QString kName = QStringLiteral("[\\p{L}\\p{Nl}_][\\p{L}\\p{Nl}\\p{Mn}\\p{Mc}\\p{Nd}\\p{Pc}]*");
// A name or a dotted chain of names: "sayac", "self.puan", "k . yas".
const QString kChain = QStringLiteral("(?:%1)(?:\\s*\\.\\s*(?:%1))*").arg(kName);
// Not part of a longer name or chain before it.
const QString kNoNameBefore = QStringLiteral("(?<![\\p{L}\\p{Nl}\\p{Mn}\\p{Mc}\\p{Nd}\\p{Pc}.])");
const QString kNoNameAfter = QStringLiteral("(?![\\p{L}\\p{Nl}\\p{Mn}\\p{Mc}\\p{Nd}\\p{Pc}])");

QRegularExpression unicodePattern(const QString &pattern)
{
    return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
}

QString withoutBlanks(QString s)
{
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s;
}

int indentOf(const QString &line)
{
    int i = 0;
    while (i < line.size() && (line.at(i) == QLatin1Char(' ') || line.at(i) == QLatin1Char('\t')))
        ++i;
    return i;
}

// The line that opens the class whose body holds `lineIndex`, or -1.
int enclosingClass(const QStringList &lines, int lineIndex)
{
    static const QRegularExpression classHead(QStringLiteral("^\\s*class\\b"));
    if (lineIndex < 0 || lineIndex >= lines.size())
        return -1;
    int indent = indentOf(lines.at(lineIndex));
    for (int i = lineIndex - 1; i >= 0 && indent > 0; --i) {
        const QString &line = lines.at(i);
        if (line.trimmed().isEmpty())
            continue;
        const int own = indentOf(line);
        if (own >= indent)
            continue;
        if (classHead.match(line).hasMatch())
            return i;
        indent = own;
    }
    return -1;
}

// The offset in the text of the lines joined with line feeds of (line, column).
int offsetOf(const QStringList &lines, int line, int column)
{
    int at = 0;
    for (int i = 0; i < line && i < lines.size(); ++i)
        at += lines.at(i).size() + 1;
    return at + qMax(0, column);
}

bool definesClass(const QStringList &code, const QString &name)
{
    if (name.isEmpty())
        return false;
    const QRegularExpression re = unicodePattern(QStringLiteral("^\\s*class\\s+") + QRegularExpression::escape(name)
                                                 + kNoNameAfter);
    for (const QString &line : code)
        if (re.match(line).hasMatch())
            return true;
    return false;
}

// The call of `function` whose brackets hold the record's start (the
// innermost one), split into its arguments; false when there is none.
bool callArguments(const QStringList &code, const Diagnostic &d, const QString &function, QStringList &arguments)
{
    const QString text = code.join(QLatin1Char('\n'));
    const int start = offsetOf(code, diagnostic::startLine(d), diagnostic::startCharacter(d));
    const QRegularExpression call =
        unicodePattern(kNoNameBefore + QRegularExpression::escape(function) + QStringLiteral("\\s*\\("));
    // A record that marks no place inside a call (a checker that gives only
    // the line) stands for the one call of its first line.
    const int lineStart = offsetOf(code, diagnostic::startLine(d), 0);
    const int lineEnd = lineStart + (diagnostic::startLine(d) < code.size() ? code.at(diagnostic::startLine(d)).size() : 0);
    int bestOpen = -1, bestClose = -1, onLine = 0, lineOpen = -1, lineClose = -1;
    QRegularExpressionMatchIterator it = call.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart() > lineEnd)
            break;
        const int open = m.capturedEnd() - 1;
        int depth = 0, close = -1;
        for (int i = open; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
                ++depth;
            else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
                if (--depth == 0) {
                    close = i;
                    break;
                }
            }
        }
        if (m.capturedStart() >= lineStart && close >= 0) {
            ++onLine;
            lineOpen = open;
            lineClose = close;
        }
        if (m.capturedStart() <= start && close >= start && open > bestOpen) {
            bestOpen = open;
            bestClose = close;
        }
    }
    if (bestOpen < 0 && onLine == 1) {
        bestOpen = lineOpen;
        bestClose = lineClose;
    }
    if (bestOpen < 0)
        return false;
    arguments.clear();
    int depth = 0, from = bestOpen + 1;
    for (int i = bestOpen + 1; i <= bestClose; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
            ++depth;
        else if ((c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) && depth > 0)
            --depth;
        else if ((c == QLatin1Char(',') && depth == 0) || i == bestClose) {
            const QString argument = text.mid(from, i - from).trimmed();
            if (!argument.isEmpty())
                arguments << argument;
            from = i + 1;
        }
    }
    return true;
}

// max(sayac, key=sayac.get): the one iterable of the call is the dictionary
// whose get method, named and not called, is the key (or its keys()).
bool keyIsGetOfTheIterable(const QStringList &code, const Diagnostic &d, const QString &function)
{
    QStringList arguments;
    if (!callArguments(code, d, function, arguments))
        return false;
    static const QRegularExpression keyword = unicodePattern(QStringLiteral("^(%1)\\s*=(?!=)\\s*(.*)$").arg(kName));
    static const QRegularExpression getOf =
        unicodePattern(QStringLiteral("^(%1)\\s*\\.\\s*get$").arg(kChain));
    QStringList positional;
    QString key;
    for (const QString &argument : arguments) {
        const QRegularExpressionMatch m = keyword.match(argument);
        if (!m.hasMatch())
            positional << withoutBlanks(argument);
        else if (m.captured(1) == QLatin1String("key"))
            key = m.captured(2).trimmed();
    }
    const QRegularExpressionMatch g = getOf.match(key);
    if (positional.size() != 1 || !g.hasMatch())
        return false;
    const QString dict = withoutBlanks(g.captured(1));
    return positional.first() == dict || positional.first() == dict + QStringLiteral(".keys()");
}

// print(k.yas) after k.yas = 3: every read of the attribute on the record's
// line (the one the record marks, where it marks one) is of an object that
// was given the attribute before it; `self` counts only in the same class.
bool readAfterAssignment(const QStringList &code, const Diagnostic &d, const QString &attribute)
{
    const int line = diagnostic::startLine(d);
    if (attribute.isEmpty() || line < 0 || line >= code.size())
        return false;
    const QString escaped = QRegularExpression::escape(attribute);
    const QRegularExpression read =
        unicodePattern(kNoNameBefore + QStringLiteral("(%1)\\s*\\.\\s*").arg(kChain) + escaped + kNoNameAfter
                       + QStringLiteral("(?!\\s*=(?!=))")); // not the target of an assignment
    struct Read {
        QString object;
        int column;
    };
    QList<Read> all, marked;
    const int from = diagnostic::startCharacter(d);
    const int to = diagnostic::endLine(d) == line ? diagnostic::endCharacter(d) : code.at(line).size();
    QRegularExpressionMatchIterator it = read.globalMatch(code.at(line));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const int nameStart = m.capturedEnd() - attribute.size();
        const Read r{withoutBlanks(m.captured(1)), m.capturedStart()};
        all << r;
        if (nameStart < to && m.capturedEnd() > from)
            marked << r;
    }
    const QList<Read> reads = marked.isEmpty() ? all : marked;
    if (reads.isEmpty())
        return false;
    for (const Read &r : reads) {
        const QRegularExpression assignment = unicodePattern(
            kNoNameBefore + QStringLiteral("(%1)\\s*\\.\\s*").arg(kChain) + escaped
            + QStringLiteral("\\s*(:[^=]*)?=(?!=)"));
        const int readClass = enclosingClass(code, line);
        bool given = false;
        for (int i = 0; i <= line && !given; ++i) {
            QRegularExpressionMatchIterator a = assignment.globalMatch(code.at(i));
            while (a.hasNext() && !given) {
                const QRegularExpressionMatch m = a.next();
                if (i == line && m.capturedStart() >= r.column)
                    break;
                if (withoutBlanks(m.captured(1)) != r.object)
                    continue;
                if (r.object == QLatin1String("self") && (readClass < 0 || enclosingClass(code, i) != readClass))
                    continue;
                given = true;
            }
        }
        if (!given)
            return false;
    }
    return true;
}

} // namespace

TextRow ReportRules::textRow(const QString &checker, const QString &turkish)
{
    static const QRegularExpression marker(QStringLiteral("\\{(\\w+)\\}"));
    TextRow row;
    row.turkish = turkish;
    QString pattern = QStringLiteral("^");
    int at = 0;
    QRegularExpressionMatchIterator it = marker.globalMatch(checker);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        pattern += QRegularExpression::escape(checker.mid(at, m.capturedStart() - at));
        pattern += QStringLiteral("(.*?)");
        row.names << m.captured(1);
        at = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(checker.mid(at)) + QStringLiteral("$");
    row.checker = QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption);
    return row;
}

namespace {

// The parts of a type text at the top level, split at `separator` (", " or
// " | "), brackets and quoted texts kept whole.
QStringList topLevelParts(const QString &type, const QString &separator)
{
    QStringList parts;
    int depth = 0, from = 0;
    QChar quote;
    for (int i = 0; i < type.size(); ++i) {
        const QChar c = type.at(i);
        if (!quote.isNull()) {
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            quote = c;
        else if (c == QLatin1Char('[') || c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(']') || c == QLatin1Char(')'))
            --depth;
        else if (depth == 0 && type.midRef(i, separator.size()) == separator) {
            parts << type.mid(from, i - from).trimmed();
            from = i + separator.size();
            i += separator.size() - 1;
        }
    }
    parts << type.mid(from).trimmed();
    return parts;
}

// The plain type of one value of a Literal[...]: str, bytes, bool, int, or
// the enum class of a member.
QString literalValueType(const QString &value)
{
    if (value.startsWith(QLatin1Char('\'')) || value.startsWith(QLatin1Char('"')))
        return QStringLiteral("str");
    if (value.startsWith(QLatin1String("b'")) || value.startsWith(QLatin1String("b\"")))
        return QStringLiteral("bytes");
    if (value == QLatin1String("True") || value == QLatin1String("False"))
        return QStringLiteral("bool");
    static const QRegularExpression number(QStringLiteral("^-?\\d[\\d_]*$"));
    if (number.match(value).hasMatch())
        return QStringLiteral("int");
    if (value == QLatin1String("None"))
        return QStringLiteral("None");
    return value.section(QLatin1Char('.'), 0, -2).isEmpty() ? value : value.section(QLatin1Char('.'), 0, -2);
}

} // namespace

QString ReportRules::typeKind(const QString &type)
{
    const QString t = type.trimmed();
    const QStringList alternatives = topLevelParts(t, QStringLiteral(" | "));
    if (alternatives.size() > 1) {
        QStringList kinds;
        for (const QString &a : alternatives) {
            const QString k = typeKind(a);
            if (!kinds.contains(k))
                kinds << k;
        }
        return kinds.join(QStringLiteral(" ya da "));
    }
    if (t.startsWith(QLatin1String("Literal[")) && t.endsWith(QLatin1Char(']'))) {
        QStringList kinds;
        for (const QString &value : topLevelParts(t.mid(8, t.size() - 9), QStringLiteral(", "))) {
            const QString k = typeKind(literalValueType(value));
            if (!kinds.contains(k))
                kinds << k;
        }
        return kinds.join(QStringLiteral(" ya da "));
    }
    static const QHash<QString, QString> plain{
        {QStringLiteral("str"), QStringLiteral("metin")},
        {QStringLiteral("int"), QStringLiteral("tam sayı")},
        {QStringLiteral("float"), QStringLiteral("ondalıklı sayı")},
        {QStringLiteral("complex"), QStringLiteral("karmaşık sayı")},
        {QStringLiteral("bool"), QStringLiteral("mantıksal değer (True ya da False)")},
        {QStringLiteral("None"), QStringLiteral("None (boş değer)")},
        {QStringLiteral("bytes"), QStringLiteral("bayt dizisi")},
        {QStringLiteral("list"), QStringLiteral("liste")},
        {QStringLiteral("List"), QStringLiteral("liste")},
        {QStringLiteral("dict"), QStringLiteral("sözlük")},
        {QStringLiteral("Dict"), QStringLiteral("sözlük")},
        {QStringLiteral("tuple"), QStringLiteral("demet")},
        {QStringLiteral("Tuple"), QStringLiteral("demet")},
        {QStringLiteral("set"), QStringLiteral("küme")},
        {QStringLiteral("frozenset"), QStringLiteral("küme")},
        {QStringLiteral("range"), QStringLiteral("range sayı aralığı")},
        {QStringLiteral("dict_keys"), QStringLiteral("sözlüğün anahtarları (keys)")},
        {QStringLiteral("dict_values"), QStringLiteral("sözlüğün değerleri (values)")},
        {QStringLiteral("dict_items"), QStringLiteral("sözlüğün çiftleri (items)")},
        {QStringLiteral("function"), QStringLiteral("fonksiyon")},
        {QStringLiteral("Overload"), QStringLiteral("fonksiyon")},
        {QStringLiteral("Unknown"), QStringLiteral("bilinmeyen türde bir değer")},
    };
    // A function: "(x: int) -> str".
    if (t.startsWith(QLatin1Char('(')) && t.contains(QLatin1String("->")))
        return QStringLiteral("fonksiyon");
    const int bracket = t.indexOf(QLatin1Char('['));
    const QString name = bracket > 0 && t.endsWith(QLatin1Char(']')) ? t.left(bracket) : t;
    if (name == QLatin1String("type") && bracket > 0)
        return QStringLiteral("\"%1\" sınıfı").arg(withoutLiterals(t.mid(bracket + 1, t.size() - bracket - 2)));
    static const QRegularExpression module(QStringLiteral("^Module\\(\"(.*)\"\\)$"));
    const QRegularExpressionMatch m = module.match(t);
    if (m.hasMatch())
        return QStringLiteral("\"%1\" modülü").arg(m.captured(1));
    const auto known = plain.constFind(name);
    if (known != plain.constEnd())
        return known.value();
    return QLatin1Char('"') + withoutLiterals(name) + QLatin1Char('"');
}

QString ReportRules::withoutLiterals(const QString &text)
{
    static const QLatin1String head("Literal[");
    QString out;
    int at = 0;
    for (int start = text.indexOf(head); start >= 0; start = text.indexOf(head, at)) {
        // The value list up to the bracket that closes it.
        int depth = 0, end = -1;
        QChar quote;
        for (int i = start + head.size() - 1; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (!quote.isNull()) {
                if (c == QLatin1Char('\\'))
                    ++i;
                else if (c == quote)
                    quote = QChar();
            } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                quote = c;
            } else if (c == QLatin1Char('[')) {
                ++depth;
            } else if (c == QLatin1Char(']') && --depth == 0) {
                end = i;
                break;
            }
        }
        if (end < 0)
            break;
        QStringList types;
        for (const QString &value : topLevelParts(text.mid(start + head.size(), end - start - head.size()),
                                                  QStringLiteral(", "))) {
            const QString t = literalValueType(value);
            if (!types.contains(t))
                types << t;
        }
        out += text.mid(at, start - at) + types.join(QStringLiteral(" | "));
        at = end + 1;
    }
    return out + text.mid(at);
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
                      QStringLiteral("SELECT checker, turkish FROM checkerText ORDER BY rowid")))
            texts << textRow(r.value(0).toString(), r.value(1).toString());
    } catch (const std::exception &e) {
        texts.clear();
        QTextStream(stdout) << "checker texts: " << QString::fromUtf8(e.what()) << '\n';
    }
}

QStringList ReportRules::codeOnly(const QStringList &lines)
{
    QStringList out = lines;
    QChar quote; // the quote of the literal open at this point, if any
    bool triple = false;
    for (int n = 0; n < out.size(); ++n) {
        QString &line = out[n];
        bool continued = false; // a backslash at the end of the line
        int i = 0;
        while (i < line.size()) {
            const QChar c = line.at(i);
            if (quote.isNull()) {
                if (c == QLatin1Char('#')) {
                    for (int k = i; k < line.size(); ++k)
                        line[k] = QLatin1Char(' ');
                    break;
                }
                if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                    quote = c;
                    triple = line.mid(i, 3) == QString(3, c);
                    i += triple ? 3 : 1;
                } else {
                    ++i;
                }
                continue;
            }
            if (c == QLatin1Char('\\')) {
                line[i] = QLatin1Char(' ');
                if (i + 1 < line.size())
                    line[i + 1] = QLatin1Char(' ');
                else
                    continued = true;
                i += 2;
                continue;
            }
            if (c == quote && (!triple || line.mid(i, 3) == QString(3, quote))) {
                i += triple ? 3 : 1;
                quote = QChar();
                triple = false;
                continue;
            }
            line[i] = QLatin1Char(' ');
            ++i;
        }
        // A literal in single quotes that is not closed ends with its line.
        if (!quote.isNull() && !triple && !continued)
            quote = QChar();
    }
    return out;
}

bool ReportRules::holds(const QString &condition, const QRegularExpressionMatch &m, const Diagnostic &d,
                        const QStringList &code) const
{
    if (condition == QLatin1String("keyIsDictGet"))
        return keyIsGetOfTheIterable(code, d, m.captured(1));
    if (condition == QLatin1String("ownClass"))
        return definesClass(code, m.captured(1));
    if (condition == QLatin1String("ownClassAssigned"))
        return definesClass(code, m.captured(1)) && readAfterAssignment(code, d, m.captured(2));
    return false; // an unknown condition drops nothing
}

bool ReportRules::dropped(const Diagnostic &d, const QStringList &sourceLines) const
{
    if (sourceLines.isEmpty())
        return false;
    const QStringList code = codeOnly(sourceLines);
    const QString rule = diagnostic::text(d, "rule");
    const QString firstLine = diagnostic::text(d, "message").section(QLatin1Char('\n'), 0, 0);
    for (const FilterRow &f : filters) {
        if (f.rule != rule)
            continue;
        const QRegularExpressionMatch m = f.pattern.match(firstLine);
        if (m.hasMatch() && holds(f.condition, m, d, code))
            return true;
    }
    return false;
}

QString ReportRules::turkish(const QString &message) const
{
    static const QRegularExpression typeMarker(QStringLiteral("^(type|types|\\w+Type)$"));
    QStringList out;
    for (const QString &line : message.split(QLatin1Char('\n'))) {
        int indent = 0;
        // The checker indents addenda with no-break spaces.
        while (indent < line.size()
               && (line.at(indent) == QLatin1Char(' ') || line.at(indent) == QChar(0x00A0)))
            ++indent;
        const QString body = line.mid(indent);
        bool matched = false;
        for (const TextRow &row : texts) {
            const QRegularExpressionMatch m = row.checker.match(body);
            if (!m.hasMatch())
                continue;
            matched = true;
            if (row.turkish.isEmpty())
                break; // an addendum that only repeats its message
            // The kind of every type marker; two different types of one kind
            // ("a function where another function is expected") are shown as
            // the checker writes them, or the text would say nothing.
            QStringList kinds;
            for (int i = 0; i < row.names.size(); ++i) {
                const QString &name = row.names.at(i);
                const QString value = m.captured(i + 1);
                if (name == QLatin1String("types")) {
                    QStringList each;
                    for (const QString &t : topLevelParts(value, QStringLiteral(", ")))
                        each << typeKind(t);
                    kinds << each.join(QStringLiteral(", "));
                } else {
                    kinds << (typeMarker.match(name).hasMatch() ? typeKind(value) : QString());
                }
            }
            QList<bool> clash;
            for (int i = 0; i < kinds.size(); ++i) {
                bool c = false;
                for (int k = 0; k < kinds.size(); ++k)
                    c = c
                        || (k != i && !kinds.at(i).isEmpty() && kinds.at(i) == kinds.at(k)
                            && withoutLiterals(m.captured(i + 1)) != withoutLiterals(m.captured(k + 1)));
                clash << c;
            }
            for (int i = 0; i < kinds.size(); ++i)
                if (clash.at(i))
                    kinds[i] = QLatin1Char('"') + withoutLiterals(m.captured(i + 1)) + QLatin1Char('"');
            QString text = row.turkish;
            for (int i = 0; i < row.names.size(); ++i) {
                const QString marker = QLatin1Char('{') + row.names.at(i) + QLatin1Char('}');
                const QString value = m.captured(i + 1);
                if (typeMarker.match(row.names.at(i)).hasMatch()) {
                    // Bare in the text: the kind; in quotes: as written.
                    text.replace(QLatin1Char('"') + marker + QLatin1Char('"'),
                                 QLatin1Char('"') + withoutLiterals(value) + QLatin1Char('"'));
                    text.replace(marker, kinds.at(i));
                } else {
                    text.replace(marker, value);
                }
            }
            out << line.left(indent) + withoutLiterals(text);
            break;
        }
        if (!matched)
            out << withoutLiterals(line);
    }
    // A message is never left without a line.
    if (out.isEmpty())
        return withoutLiterals(message);
    return out.join(QLatin1Char('\n'));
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
