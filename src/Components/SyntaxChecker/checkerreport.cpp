#include "checkerreport.h"

#include <QAtomicInt>
#include <algorithm>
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
// What follows the target of an assignment: "= ..." or ": type = ...",
// not "==". The type holds no bracket and no dot, so neither "x[k.a:b] = 1"
// nor "if k.a: k.b = 1" makes k.a a target.
const QString kAssigned = QStringLiteral("\\s*(?::[^=\\n\\[\\](){};.]*)?=(?!=)");

QRegularExpression unicodePattern(const QString &pattern)
{
    return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
}

QString withoutBlanks(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (const QChar c : s)
        if (!c.isSpace())
            out += c;
    return out;
}

int indentOf(const QString &line)
{
    int i = 0;
    while (i < line.size() && (line.at(i) == QLatin1Char(' ') || line.at(i) == QLatin1Char('\t')))
        ++i;
    return i;
}

bool isNameChar(QChar c)
{
    if (c == QLatin1Char('_') || c.isLetterOrNumber())
        return true;
    switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Punctuation_Connector:
        return true;
    default:
        return false;
    }
}

bool isOpen(QChar c) { return c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'); }
bool isClose(QChar c) { return c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}'); }

// Blanks a source in place: comments, and the text of every literal, the
// quotes and prefixes kept. An f-string's fields stay code: the expression
// between "{" and its "!", ":" or "}" (a "=" that only asks for the
// expression's text is blanked, or "{k.a=}" would read as an assignment),
// and the fields nested in a format specifier.
class Blanker {
public:
    Blanker(QString &text, QVector<int> *inside) : t(text), insideLiteral(inside) {}
    void run() { code(0, false, false); }

private:
    QString &t;
    QVector<int> *insideLiteral;
    int literals = 0; // literals open around the current position

    QChar at(int i) const { return i < t.size() ? t.at(i) : QChar(); }
    void blank(int i)
    {
        if (i < t.size() && t.at(i) != QLatin1Char('\n'))
            t[i] = QLatin1Char(' ');
    }
    void lineFeedInside(int i)
    {
        if (insideLiteral && (insideLiteral->isEmpty() || insideLiteral->last() != i + 1))
            *insideLiteral << i + 1;
    }

    // Code from `i`. In a field it stops at the "!", ":" or "}" that ends the
    // field's expression (at its own bracket depth), or at a line feed when
    // the f-string is of one quote; returns that index, or the text's end.
    int code(int i, bool field, bool oneLine)
    {
        int depth = 0;
        while (i < t.size()) {
            const QChar c = t.at(i);
            if (c == QLatin1Char('\n')) {
                if (field && oneLine)
                    return i;
                if (literals > 0)
                    lineFeedInside(i);
                ++i;
                continue;
            }
            if (c == QLatin1Char('#')) {
                while (i < t.size() && t.at(i) != QLatin1Char('\n'))
                    blank(i++);
                continue;
            }
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                int p = i;
                while (p > 0 && isNameChar(t.at(p - 1)))
                    --p;
                const QString prefix = t.mid(p, i - p).toLower();
                static const QStringList fPrefixes{QStringLiteral("f"), QStringLiteral("rf"), QStringLiteral("fr")};
                const bool f = fPrefixes.contains(prefix);
                const bool triple = t.midRef(i, 3) == QString(3, c);
                i = literal(i + (triple ? 3 : 1), c, triple, f, prefix.contains(QLatin1Char('r')), false);
                continue;
            }
            if (field) {
                if (isOpen(c)) {
                    ++depth;
                } else if (isClose(c)) {
                    if (depth == 0)
                        return i;
                    --depth;
                } else if (depth == 0 && c == QLatin1Char('!') && at(i + 1) != QLatin1Char('=')) {
                    return i;
                } else if (depth == 0 && c == QLatin1Char(':')) {
                    return i;
                } else if (depth == 0 && c == QLatin1Char('=') && at(i + 1) != QLatin1Char('=')
                           && !QStringLiteral("=!<>").contains(i > 0 ? t.at(i - 1) : QChar())) {
                    int k = i + 1;
                    while (at(k) == QLatin1Char(' '))
                        ++k;
                    if (at(k) == QLatin1Char('}') || at(k) == QLatin1Char('!') || at(k) == QLatin1Char(':'))
                        blank(i);
                }
            }
            ++i;
        }
        return i;
    }

    // The text of a literal from `i`, just after its opening quote; returns
    // the index after its closing quote, or the line feed where a literal
    // of one quote ends unclosed. In a format specifier (`inFormat`) it stops at the
    // "}" that closes the field and returns its index.
    int literal(int i, QChar quote, bool triple, bool f, bool raw, bool inFormat)
    {
        ++literals;
        while (i < t.size()) {
            const QChar c = t.at(i);
            if (c == QLatin1Char('\\')) {
                // "\N{DEGREE SIGN}" names a character; its braces hold no field.
                if (f && !raw && at(i + 1) == QLatin1Char('N') && at(i + 2) == QLatin1Char('{')) {
                    while (i < t.size() && at(i) != QLatin1Char('}') && at(i) != QLatin1Char('\n'))
                        blank(i++);
                    if (at(i) == QLatin1Char('}'))
                        blank(i++);
                    continue;
                }
                // In an f-string a backslash does not hide a brace.
                if (f && (at(i + 1) == QLatin1Char('{') || at(i + 1) == QLatin1Char('}'))) {
                    blank(i++);
                    continue;
                }
                blank(i);
                if (at(i + 1) == QLatin1Char('\n'))
                    lineFeedInside(i + 1);
                blank(i + 1);
                i += 2;
                continue;
            }
            if (c == quote && (!triple || t.midRef(i, 3) == QString(3, quote))) {
                --literals;
                return inFormat ? i : i + (triple ? 3 : 1);
            }
            if (c == QLatin1Char('\n')) {
                if (!triple) {
                    --literals;
                    return i;
                }
                lineFeedInside(i);
                ++i;
                continue;
            }
            if (f && c == QLatin1Char('}')) {
                if (inFormat) {
                    --literals;
                    return i;
                }
                blank(i);
                if (at(i + 1) == QLatin1Char('}'))
                    blank(i + 1);
                i += at(i + 1) == QLatin1Char('}') ? 2 : 1;
                continue;
            }
            if (f && c == QLatin1Char('{')) {
                if (!inFormat && at(i + 1) == QLatin1Char('{')) {
                    blank(i);
                    blank(i + 1);
                    i += 2;
                    continue;
                }
                int e = code(i + 1, true, !triple);
                if (at(e) == QLatin1Char('!')) { // the conversion: !r, !s, !a
                    while (e < t.size() && at(e) != QLatin1Char(':') && at(e) != QLatin1Char('}')
                           && at(e) != quote && at(e) != QLatin1Char('\n'))
                        blank(e++);
                }
                if (at(e) == QLatin1Char(':')) {
                    blank(e);
                    e = literal(e + 1, quote, triple, true, raw, true);
                }
                if (at(e) == QLatin1Char('}')) {
                    i = e + 1;
                    continue;
                }
                i = e; // a field left open: the quote or line feed ends the literal
                continue;
            }
            blank(i);
            ++i;
        }
        --literals;
        return qMin(i, int(t.size()));
    }
};

// The call of `function` whose brackets hold the record's start (the
// innermost one), split into its arguments; false when there is none. Only
// the statement that holds the record's line is searched.
bool callArguments(const CheckedSource &src, const Diagnostic &d, const QString &function, QStringList &arguments)
{
    const QString &text = src.text;
    const int line = diagnostic::startLine(d);
    if (line < 0 || line >= src.code.size())
        return false;
    const int lineStart = src.lineStart.at(line);
    const int lineEnd = lineStart + src.code.at(line).size();
    const int start = lineStart + qMax(0, diagnostic::startCharacter(d));
    // The statement's lines alone: a match on the whole file would have the
    // whole file looked through for every record.
    const int from = src.lineStart.at(src.statement.at(line));
    int last = line;
    while (last + 1 < src.code.size() && src.statement.at(last + 1) == src.statement.at(line))
        ++last;
    const int to = src.lineStart.at(last) + src.code.at(last).size();
    const QStringRef region = text.midRef(from, to - from);
    const QRegularExpression call = src.pattern(kNoNameBefore + QRegularExpression::escape(function)
                                                 + QStringLiteral("\\s*\\("));
    // A record that marks no place inside a call (a checker that gives only
    // the line) stands for the one call of its first line.
    int bestOpen = -1, bestClose = -1, onLine = 0, lineOpen = -1, lineClose = -1;
    QRegularExpressionMatchIterator it = call.globalMatch(region);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const int callStart = from + m.capturedStart();
        if (callStart > lineEnd)
            break;
        const int open = from + m.capturedEnd() - 1;
        int depth = 0, close = -1;
        for (int i = open; i < to; ++i) {
            const QChar c = text.at(i);
            if (isOpen(c))
                ++depth;
            else if (isClose(c) && --depth == 0) {
                close = i;
                break;
            }
        }
        if (callStart >= lineStart && close >= 0) {
            ++onLine;
            lineOpen = open;
            lineClose = close;
        }
        if (callStart <= start && close >= start && open > bestOpen) {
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
    int depth = 0, begin = bestOpen + 1;
    for (int i = bestOpen + 1; i <= bestClose; ++i) {
        const QChar c = text.at(i);
        if (isOpen(c))
            ++depth;
        else if (isClose(c) && depth > 0)
            --depth;
        else if ((c == QLatin1Char(',') && depth == 0) || i == bestClose) {
            const QString argument = text.mid(begin, i - begin).trimmed();
            if (!argument.isEmpty())
                arguments << argument;
            begin = i + 1;
        }
    }
    return true;
}

// max(sayac, key=sayac.get): the one iterable of the call is the dictionary
// whose get method, named and not called, is the key (or its keys()), and
// every other argument is a keyword the function takes (max and min:
// default; sorted: reverse). max(sayac, key=sayac.get, reverse=True) fails
// when run, so it keeps its report.
bool keyIsGetOfTheIterable(const CheckedSource &src, const Diagnostic &d, const QString &function)
{
    static const QHash<QString, QStringList> otherKeywords{
        {QStringLiteral("max"), {QStringLiteral("default")}},
        {QStringLiteral("min"), {QStringLiteral("default")}},
        {QStringLiteral("sorted"), {QStringLiteral("reverse")}},
    };
    QStringList arguments;
    if (!callArguments(src, d, function, arguments))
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
        else if (!otherKeywords.value(function).contains(m.captured(1)))
            return false;
    }
    const QRegularExpressionMatch g = getOf.match(key);
    if (positional.size() != 1 || !g.hasMatch())
        return false;
    const QString dict = withoutBlanks(g.captured(1));
    return positional.first() == dict || positional.first() == dict + QStringLiteral(".keys()");
}

// The root name of an object's expression: "sinif" of "sinif[1]".
QString rootOf(const QString &object)
{
    int i = 0;
    while (i < object.size() && isNameChar(object.at(i)))
        ++i;
    return object.left(i);
}

// Whether `target` (a name or an object's expression) is bound anew in the
// scope of `line` after `from` and before `to`.
bool reboundBetween(const CheckedSource &src, const QString &target, int from, int to, int line)
{
    for (const CheckedSource::Bound &b : src.bound.value(target))
        if (b.at > from && b.at < to && src.scope.at(b.line) == src.scope.at(line))
            return true;
    return false;
}

// A read inside a function of the file's top level, of an object whose name
// the function binds neither as a parameter nor by an assignment: the name
// is the file's own, and the read runs when the function is called. The
// attribute counts as given when a statement at the top level gave it to the
// same object before the first call of the function at the top level (there
// is one), and the object was not made anew in between.
bool givenBeforeTheCalls(const CheckedSource &src, const QString &object, int line,
                         const QVector<CheckedSource::Given> &givings)
{
    const int def = src.scope.at(line);
    if (def < 0 || src.scope.at(def) != -1 || src.classAround.at(line) >= 0)
        return false;
    const int headerStart = src.lineStart.at(def);
    const QString header = src.text.mid(headerStart, src.statementEnd(headerStart) - headerStart);
    static const QRegularExpression head =
        unicodePattern(QStringLiteral("^\\s*(?:async\\s+)?def\\s+(%1)\\s*\\(").arg(kName));
    const QRegularExpressionMatch h = head.match(header);
    if (!h.hasMatch())
        return false;
    const QString root = rootOf(object);
    // the parameters: each name before its ":" or "=", without its stars
    int depth = 0, from = h.capturedEnd();
    for (int i = h.capturedEnd(); i < header.size() && depth >= 0; ++i) {
        const QChar c = header.at(i);
        if (isOpen(c))
            ++depth;
        else if (isClose(c))
            --depth;
        if ((c == QLatin1Char(',') && depth == 0) || depth < 0) {
            QString parameter = withoutBlanks(header.mid(from, i - from)).section(QLatin1Char('='), 0, 0);
            parameter = parameter.section(QLatin1Char(':'), 0, 0);
            while (parameter.startsWith(QLatin1Char('*')))
                parameter.remove(0, 1);
            if (parameter == root)
                return false;
            from = i + 1;
        }
    }
    for (const CheckedSource::Bound &b : src.bound.value(root))
        if (src.scope.at(b.line) == def)
            return false;
    // the first call at the top level
    const QRegularExpression call = src.pattern(kNoNameBefore + QRegularExpression::escape(h.captured(1))
                                                + QStringLiteral("\\s*\\("));
    int first = -1;
    QRegularExpressionMatchIterator it = call.globalMatch(src.text, src.lineStart.at(def) + h.capturedEnd());
    while (it.hasNext() && first < 0) {
        const int at = it.next().capturedStart();
        const int l = src.lineOf(at);
        if (src.scope.at(l) == -1 && src.statement.at(l) != def)
            first = at;
    }
    if (first < 0)
        return false;
    for (const CheckedSource::Given &g : givings) {
        if (g.done > first)
            break;
        if (g.object != object || src.scope.at(g.line) != -1)
            continue;
        if (reboundBetween(src, root, g.at, first, g.line)
            || (root != object && reboundBetween(src, object, g.at, first, g.line)))
            continue;
        return true;
    }
    return false;
}

// print(k.yas) after k.yas = 3: every read of the attribute on the record's
// line (the ones the record marks, where it marks some) is of an object
// that was given the attribute before the read: by a statement that ended
// before it, in the same scope (`self` in the same class), with the object
// not bound anew in between; or, for a function's read of the file's own
// object, at the top level before the function is called. The object is the
// expression's text, so
// "sinif[1].not_ort = 85" gives "sinif[1]" its attribute.
bool readAfterAssignment(const CheckedSource &src, const Diagnostic &d, const QString &attribute)
{
    const int line = diagnostic::startLine(d);
    if (attribute.isEmpty() || line < 0 || line >= src.code.size())
        return false;
    const QRegularExpression read = src.pattern(QStringLiteral("\\.\\s*") + QRegularExpression::escape(attribute)
                                                 + kNoNameAfter + QStringLiteral("(?!") + kAssigned
                                                 + QStringLiteral(")"));
    struct Read {
        QString object;
        int at; // the dot
    };
    QList<Read> all, marked;
    const int from = diagnostic::startCharacter(d);
    const int to = diagnostic::endLine(d) == line ? diagnostic::endCharacter(d) : src.code.at(line).size();
    const int base = src.lineStart.at(line);
    QRegularExpressionMatchIterator it = read.globalMatch(src.code.at(line));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const int dot = base + m.capturedStart();
        // The attribute of something that is no plain expression ("'a'.x")
        // has an empty object, which nothing gives.
        const int objectStart = src.objectStart(dot);
        const Read r{objectStart < 0 ? QString() : withoutBlanks(src.text.mid(objectStart, dot - objectStart)), dot};
        all << r;
        const int nameStart = m.capturedEnd() - attribute.size();
        if (nameStart < to && m.capturedEnd() > from)
            marked << r;
    }
    const QList<Read> reads = marked.isEmpty() ? all : marked;
    if (reads.isEmpty())
        return false;
    const QVector<CheckedSource::Given> givings = src.given.value(attribute);
    for (const Read &r : reads) {
        const bool self = r.object == QLatin1String("self");
        const QString root = rootOf(r.object);
        bool given = false;
        for (const CheckedSource::Given &g : givings) {
            if (g.at >= r.at)
                break;
            if (g.done > r.at || g.object != r.object)
                continue;
            if (self ? (src.classAround.at(line) < 0 || src.classAround.at(g.line) != src.classAround.at(line))
                     : src.scope.at(g.line) != src.scope.at(line))
                continue;
            if (!self && (reboundBetween(src, root, g.at, r.at, line)
                          || (root != r.object && reboundBetween(src, r.object, g.at, r.at, line))))
                continue;
            given = true;
            break;
        }
        if (!given && (self || !givenBeforeTheCalls(src, r.object, line, givings)))
            return false;
    }
    return true;
}

} // namespace

QString CheckedSource::blanked(const QString &source, QVector<int> *insideLiteral)
{
    QString text = source;
    Blanker(text, insideLiteral).run();
    return text;
}

CheckedSource::CheckedSource(const QString &source)
{
    if (source.isEmpty())
        return;
    QVector<int> inside;
    text = blanked(source, &inside);
    code = text.split(QLatin1Char('\n'));
    const int lines = code.size();
    lineStart.resize(lines);
    for (int n = 0, at = 0; n < lines; ++n) {
        lineStart[n] = at;
        at += code.at(n).size() + 1;
    }

    // Which lines begin a statement: none inside brackets, after a
    // backslash or inside a literal.
    statement.resize(lines);
    {
        int depth = 0, k = 0;
        bool continued = false;
        for (int n = 0; n < lines; ++n) {
            while (k < inside.size() && inside.at(k) < lineStart.at(n))
                ++k;
            const bool inLiteral = k < inside.size() && inside.at(k) == lineStart.at(n);
            statement[n] = (depth > 0 || continued || inLiteral) && n > 0 ? statement.at(n - 1) : n;
            const QString &l = code.at(n);
            for (const QChar c : l) {
                if (isOpen(c))
                    ++depth;
                else if (isClose(c) && depth > 0)
                    --depth;
            }
            continued = l.endsWith(QLatin1Char('\\')) || l.endsWith(QLatin1String("\\\r"));
        }
    }

    // The scope of each line, from the def and class headers around it; a
    // line that goes on a statement has the scope of the statement's first.
    static const QRegularExpression header =
        unicodePattern(QStringLiteral("^\\s*(?:async\\s+)?(def|class)\\s+(%1)").arg(kName));
    struct Open {
        int indent, line;
        bool isClass;
    };
    QVector<Open> open;
    QSet<int> headers;
    scope.resize(lines);
    classAround.resize(lines);
    auto innermostClass = [&open] {
        for (int i = open.size() - 1; i >= 0; --i)
            if (open.at(i).isClass)
                return open.at(i).line;
        return -1;
    };
    for (int n = 0; n < lines; ++n) {
        if (statement.at(n) != n) {
            scope[n] = scope.at(statement.at(n));
            classAround[n] = classAround.at(statement.at(n));
            continue;
        }
        if (code.at(n).trimmed().isEmpty()) {
            scope[n] = open.isEmpty() ? -1 : open.last().line;
            classAround[n] = innermostClass();
            continue;
        }
        const int indent = indentOf(code.at(n));
        while (!open.isEmpty() && open.last().indent >= indent)
            open.removeLast();
        scope[n] = open.isEmpty() ? -1 : open.last().line;
        classAround[n] = innermostClass();
        const QRegularExpressionMatch h = header.match(code.at(n));
        if (h.hasMatch()) {
            const bool isClass = h.captured(1) == QLatin1String("class");
            open << Open{indent, n, isClass};
            headers << n;
            if (isClass)
                classes << h.captured(2);
        }
    }

    // Where attributes are given: "<object>.<name> = ...". A one-line def or
    // class ("def f(): k.a = 1") gives nothing outside it, so its header's
    // statement counts for no scope.
    static const QRegularExpression giving = unicodePattern(QStringLiteral("\\.\\s*(%1)").arg(kName) + kAssigned);
    QRegularExpressionMatchIterator g = giving.globalMatch(text);
    while (g.hasNext()) {
        const QRegularExpressionMatch m = g.next();
        const int dot = m.capturedStart();
        const int start = objectStart(dot);
        if (start < 0)
            continue;
        const int line = lineOf(start);
        if (headers.contains(statement.at(line)))
            continue;
        // "k.a: int = 3" stands at the start of its statement; "if k.a: x = 1"
        // reads k.a and gives x.
        if (m.captured(0).contains(QLatin1Char(':'))) {
            int before = start;
            while (before > 0 && (text.at(before - 1) == QLatin1Char(' ') || text.at(before - 1) == QLatin1Char('\t')))
                --before;
            if (before > 0 && text.at(before - 1) != QLatin1Char('\n') && text.at(before - 1) != QLatin1Char(';'))
                continue;
        }
        const QString object = withoutBlanks(text.mid(start, dot - start));
        const int done = statementEnd(m.capturedEnd());
        // "k.yas = k.yas + 1" reads the attribute before it gives it: it
        // gives nothing that was not there.
        const QRegularExpression again =
            pattern(QStringLiteral("\\.\\s*") + QRegularExpression::escape(m.captured(1)) + kNoNameAfter);
        bool readsItself = false;
        QRegularExpressionMatchIterator r =
            again.globalMatch(text.midRef(m.capturedEnd(), done - m.capturedEnd()));
        while (r.hasNext() && !readsItself) {
            const int other = m.capturedEnd() + r.next().capturedStart();
            const int from = objectStart(other);
            readsItself = from >= 0 && withoutBlanks(text.mid(from, other - from)) == object;
        }
        if (!readsItself)
            given[m.captured(1)] << Given{object, start, done, line};
    }

    // Where names and targets are bound anew: "k = ...", "a, k = ...",
    // "sinif[1] = ...", "for k in ...", "with ... as k".
    static const QRegularExpression loop =
        unicodePattern(QStringLiteral("^\\s*(?:async\\s+)?for\\s+(.+?)\\s+in(?![\\p{L}\\p{Nd}_])"));
    static const QRegularExpression asName = unicodePattern(QStringLiteral("\\bas\\s+(%1)").arg(kName));
    auto bind = [this](const QString &targets, int at, int line) {
        int depth = 0, from = 0;
        for (int i = 0; i <= targets.size(); ++i) {
            const QChar c = i < targets.size() ? targets.at(i) : QLatin1Char(',');
            if (isOpen(c))
                ++depth;
            else if (isClose(c) && depth > 0)
                --depth;
            else if (c == QLatin1Char(',') && depth == 0) {
                // "k: Kus = Kus()" binds k
                QString t = withoutBlanks(targets.mid(from, i - from)).section(QLatin1Char(':'), 0, 0);
                while (!t.isEmpty() && QStringLiteral("([*").contains(t.at(0)))
                    t.remove(0, 1);
                while (t.endsWith(QLatin1Char(')')) && t.count(QLatin1Char('(')) < t.count(QLatin1Char(')')))
                    t.chop(1);
                while (t.endsWith(QLatin1Char(']')) && t.count(QLatin1Char('[')) < t.count(QLatin1Char(']')))
                    t.chop(1);
                if (!t.isEmpty())
                    bound[t] << Bound{at, line};
                from = i + 1;
            }
        }
    };
    for (int n = 0; n < lines; ++n) {
        if (statement.at(n) != n)
            continue;
        const QString &l = code.at(n);
        const QRegularExpressionMatch f = loop.match(l);
        if (f.hasMatch()) {
            bind(f.captured(1), lineStart.at(n) + f.capturedStart(1), n);
            continue;
        }
        QRegularExpressionMatchIterator a = asName.globalMatch(l);
        while (a.hasNext()) {
            const QRegularExpressionMatch m = a.next();
            bind(m.captured(1), lineStart.at(n) + m.capturedStart(1), n);
        }
        // Each statement of the line ("a = 1; k = K()"); every "=" at the
        // statement's own depth ends a list of targets.
        for (int at = lineStart.at(n) + indentOf(l); at < text.size();) {
            const int end = statementEnd(at);
            int depth = 0, from = at;
            for (int i = at; i < end; ++i) {
                const QChar c = text.at(i);
                if (isOpen(c))
                    ++depth;
                else if (isClose(c) && depth > 0)
                    --depth;
                else if (c == QLatin1Char('=') && depth == 0
                         && (i + 1 >= text.size() || text.at(i + 1) != QLatin1Char('='))
                         && (i == 0 || !QStringLiteral("=!<>+-*/%&|^@:~").contains(text.at(i - 1)))) {
                    bind(text.mid(from, i - from), from, n);
                    from = i + 1;
                }
            }
            if (end >= text.size() || text.at(end) != QLatin1Char(';'))
                break;
            at = end + 1;
        }
    }
}

QRegularExpression CheckedSource::pattern(const QString &pattern) const
{
    auto it = patterns.find(pattern);
    if (it == patterns.end())
        it = patterns.insert(pattern, unicodePattern(pattern));
    return *it;
}

int CheckedSource::lineOf(int offset) const
{
    const auto it = std::upper_bound(lineStart.begin(), lineStart.end(), offset);
    return int(it - lineStart.begin()) - 1;
}

int CheckedSource::statementEnd(int from) const
{
    int depth = 0;
    for (int i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isOpen(c))
            ++depth;
        else if (isClose(c))
            depth = qMax(0, depth - 1);
        else if (depth == 0 && c == QLatin1Char(';'))
            return i;
        else if (depth == 0 && c == QLatin1Char('\n')) {
            int k = i - 1;
            if (k >= 0 && text.at(k) == QLatin1Char('\r'))
                --k;
            if (k < 0 || text.at(k) != QLatin1Char('\\'))
                return i;
        }
    }
    return text.size();
}

int CheckedSource::objectStart(int dot) const
{
    int i = dot;
    auto skipBlanks = [&] {
        while (i > 0 && (text.at(i - 1) == QLatin1Char(' ') || text.at(i - 1) == QLatin1Char('\t')))
            --i;
    };
    int start = -1;
    for (;;) {
        skipBlanks();
        if (i == 0)
            break;
        const QChar c = text.at(i - 1);
        if (c == QLatin1Char(')') || c == QLatin1Char(']')) {
            // back over the brackets of a call or an index
            int depth = 0, k = i - 1;
            for (; k >= 0; --k) {
                if (isClose(text.at(k)))
                    ++depth;
                else if (isOpen(text.at(k)) && --depth == 0)
                    break;
            }
            if (k < 0)
                return -1;
            i = k;
            start = i;
            continue;
        }
        if (isNameChar(c)) {
            while (i > 0 && isNameChar(text.at(i - 1)))
                --i;
            start = i;
            skipBlanks();
            if (i > 0 && text.at(i - 1) == QLatin1Char('.')) {
                --i;
                continue;
            }
            break;
        }
        break;
    }
    // A name that is a number ("3.real") or a keyword before a bracket is
    // still an expression; one that begins with a digit is no object.
    if (start < 0 || text.at(start).isDigit())
        return -1;
    return start;
}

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
    advices.clear();
    try {
        for (const QVariantList &r :
             readRows(programDir + QStringLiteral("/Config/checker_texts.db"),
                      QStringLiteral("SELECT leftType, rightType, operator, turkish FROM operatorAdvice ORDER BY rowid")))
            advices << AdviceRow{r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
                                 r.value(3).toString()};
    } catch (const std::exception &e) {
        advices.clear();
        QTextStream(stdout) << "checker advice: " << QString::fromUtf8(e.what()) << '\n';
    }
}

QString ReportRules::operandType(const QString &type)
{
    // A union whose parts are all of one kind is that kind.
    const QStringList parts = topLevelParts(withoutLiterals(type.trimmed()), QStringLiteral(" | "));
    QString kind;
    for (const QString &part : parts) {
        const int bracket = part.indexOf(QLatin1Char('['));
        const QString name = bracket > 0 ? part.left(bracket) : part;
        static const QStringList numbers{QStringLiteral("int"), QStringLiteral("float"), QStringLiteral("complex"),
                                         QStringLiteral("bool")};
        QString k = name;
        if (numbers.contains(name))
            k = QStringLiteral("number");
        else if (name == QLatin1String("List"))
            k = QStringLiteral("list");
        if (!kind.isNull() && kind != k)
            return QStringLiteral("*");
        kind = k;
    }
    return kind;
}

QString ReportRules::advice(const QString &op, const QString &leftType, const QString &rightType) const
{
    const QString left = operandType(leftType), right = operandType(rightType);
    auto fits = [](const QString &want, const QString &type) { return want == QLatin1String("*") || want == type; };
    for (const AdviceRow &a : advices)
        if ((a.op == QLatin1String("*") || a.op == op)
            && ((fits(a.left, left) && fits(a.right, right)) || (fits(a.left, right) && fits(a.right, left))))
            return a.turkish;
    return QString();
}

QStringList ReportRules::codeOnly(const QStringList &lines)
{
    return CheckedSource::blanked(lines.join(QLatin1Char('\n'))).split(QLatin1Char('\n'));
}

bool ReportRules::holds(const QString &condition, const QRegularExpressionMatch &m, const Diagnostic &d,
                        const CheckedSource &source) const
{
    if (condition == QLatin1String("keyIsDictGet"))
        return keyIsGetOfTheIterable(source, d, m.captured(1));
    if (condition == QLatin1String("ownClass"))
        return source.classes.contains(m.captured(1));
    if (condition == QLatin1String("ownClassAssigned"))
        return source.classes.contains(m.captured(1)) && readAfterAssignment(source, d, m.captured(2));
    return false; // an unknown condition drops nothing
}

bool ReportRules::dropped(const Diagnostic &d, const CheckedSource &source) const
{
    if (source.isEmpty())
        return false;
    const QString rule = diagnostic::text(d, "rule");
    const QString firstLine = diagnostic::text(d, "message").section(QLatin1Char('\n'), 0, 0);
    for (const FilterRow &f : filters) {
        if (f.rule != rule)
            continue;
        const QRegularExpressionMatch m = f.pattern.match(firstLine);
        if (m.hasMatch() && holds(f.condition, m, d, source))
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
            if (text.contains(QLatin1String("{advice}"))) {
                const int op = row.names.indexOf(QStringLiteral("operator"));
                const int left = row.names.indexOf(QStringLiteral("leftType"));
                const int right = row.names.indexOf(QStringLiteral("rightType"));
                text.replace(QLatin1String("{advice}"),
                             advice(op < 0 ? QString() : m.captured(op + 1), left < 0 ? QString() : m.captured(left + 1),
                                    right < 0 ? QString() : m.captured(right + 1)));
                text = text.trimmed();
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
    // Read once for all the records; only a report with a record that some
    // row could drop needs it.
    bool needed = false;
    for (const auto &d : *diags)
        needed = needed || (d.is_object() && std::any_of(filters.begin(), filters.end(), [&](const FilterRow &f) {
                                return f.rule == diagnostic::text(d, "rule");
                            }));
    const CheckedSource checked(needed ? source : QString());
    nlohmann::ordered_json kept = nlohmann::ordered_json::array();
    int errors = 0, warnings = 0, notes = 0;
    for (auto &d : *diags) {
        if (d.is_object() && dropped(d, checked))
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
