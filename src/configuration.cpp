/*
 * Reads, holds and writes the program's settings as an INI document. `IniDocument` parses text
 * into ordered sections of key and value pairs, stores values unexpanded, and resolves `%(key)s`
 * references only when `get` is called. `Configuration` loads the file under the home folder when
 * constructed; its getters go through `get`, and its setters change the document and rewrite the
 * whole file at once. Missing sections or keys, bad values and failed writes surface as subclasses
 * of `SettingsError`, so a caller can catch that one type. A settings file that cannot be opened
 * is no error in itself: the document just stays empty.
 */
#include "configuration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextCodec>

// ---------------------------------------------------------------- errors

SettingsError::SettingsError(Kind kind, const QString &subject, const QString &message)
    : std::runtime_error(message.toStdString()), m_kind(kind), m_subject(subject)
{
}

// The line numbers count from 1. The list is empty when the failure belongs to no single line, as
// with undecodable bytes.
SettingsReadError::SettingsReadError(const QString &message, QList<int> lines)
    : SettingsError(Read, QString(), message), m_lines(std::move(lines))
{
}

MissingSectionError::MissingSectionError(const QString &section)
    : SettingsError(MissingSection, section, QStringLiteral("No section: '%1'").arg(section))
{
}

MissingKeyError::MissingKeyError(const QString &section, const QString &key)
    : SettingsError(MissingKey, key,
                    QStringLiteral("No option '%1' in section: '%2'").arg(key, section))
{
}

// The subject here is the offending value, whereas `MissingKeyError` carries the key; the key
// appears only in the message.
ValueSyntaxError::ValueSyntaxError(const QString &key, const QString &value, const QString &why)
    : SettingsError(ValueSyntax, value,
                    QStringLiteral("Bad value for option '%1': %2 (%3)").arg(key, value, why))
{
}

InvalidNumberError::InvalidNumberError(const QString &text)
    : SettingsError(InvalidNumber, text,
                    QStringLiteral("invalid literal for int() with base 10: '%1'").arg(text))
{
}

SettingsWriteError::SettingsWriteError(const QString &path, const QString &reason)
    : SettingsError(Write, path, QStringLiteral("%1: %2").arg(path, reason))
{
}

// ---------------------------------------------------------------- document

const QString IniDocument::defaultSection = QStringLiteral("DEFAULT");

namespace {

// Splits at "\n", "\r\n" and "\r"; a final line end makes no extra line.
QStringList splitFileLines(const QString &text)
{
    // Blank lines are kept, so an index plus one is the line number used in error messages:
    // "a\r\n\nb" gives "a", "" and "b".
    QStringList lines;
    QString cur;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            lines << cur;
            cur.clear();
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            cur += c;
        }
    }
    if (!cur.isEmpty())
        lines << cur;
    return lines;
}

// Counts leading white-space characters, a tab as one. A line of nothing but white space counts as
// 0.
int indentOf(const QString &line)
{
    int i = 0;
    while (i < line.size() && line.at(i).isSpace())
        ++i;
    return i == line.size() ? 0 : i;
}

QString rstripped(const QString &s)
{
    int end = s.size();
    while (end > 0 && s.at(end - 1).isSpace())
        --end;
    return s.left(end);
}

const QRegularExpression &keyRefPattern()
{
    // The capture is the name between the brackets. The pattern is not anchored: `set` uses it to
    // remove references anywhere in a value, while `expand` asks for an anchored match.
    static const QRegularExpression re(QStringLiteral("%\\(([^)]+)\\)s"));
    return re;
}

} // namespace

const IniDocument::Entries *IniDocument::entriesOf(const QString &section) const
{
    if (section == defaultSection)
        return &m_default;
    for (const auto &s : m_sections)
        if (s.name == section)
            return &s.entries;
    return nullptr;
}

IniDocument::Entries *IniDocument::entriesOf(const QString &section)
{
    // The cast is sound because this overload runs only on a document that is not const; it lets
    // both overloads share one lookup.
    return const_cast<Entries *>(static_cast<const IniDocument *>(this)->entriesOf(section));
}

// Compares exactly, so callers must pass a lowercased key, the form in which keys are stored. The
// result points at the stored value itself, or is null.
const QString *IniDocument::find(const Entries &e, const QString &key)
{
    for (const auto &kv : e)
        if (kv.first == key)
            return &kv.second;
    return nullptr;
}

void IniDocument::read(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened leaves the document unchanged without an error. On an empty
    // document the getters then throw `MissingSectionError`.
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = f.readAll();
    QTextCodec *codec = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QString text = codec->toUnicode(bytes.constData(), bytes.size(), &state);
    // Remaining characters mean the file ended inside a multi-byte sequence. Either case rejects
    // the file before parsing, so the document is untouched.
    if (state.invalidChars > 0 || state.remainingChars > 0)
        throw SettingsReadError(
            QStringLiteral("'utf-8' codec can't decode the settings file %1").arg(path), {});
    readText(text);
}

void IniDocument::readText(const QString &text)
{
    using NameKey = QPair<QString, QString>; // (section, key)
    QSet<QString> added;                      // sections met in this text
    QSet<NameKey> seen;                       // (section, key) met in this text
    QList<int> badLines;
    Entries *cursect = nullptr;
    QString cursectName;
    QString optname;
    bool haveOpt = false;
    int indentLevel = 0;
    // Continued values are collected first and joined at the end, as a
    // multi-line value is only complete after the whole text is read. The
    // pair is the key: any character may stand in a section or key name.
    QHash<NameKey, QStringList> partsOf;
    std::vector<NameKey> partsOrder;
    // Where each key stands in its section, so a long file reads in linear time.
    QHash<NameKey, size_t> positionOf;
    auto indexSection = [&positionOf](const QString &name, const Entries &e) {
        for (size_t i = 0; i < e.size(); ++i)
            positionOf.insert(qMakePair(name, e[i].first), i);
    };
    // Keys from an earlier read are indexed too, so a new text overwrites their values in place
    // instead of adding the keys twice.
    indexSection(defaultSection, m_default);
    for (const auto &s : m_sections)
        indexSection(s.name, s.entries);

    // Returns the collected parts for a key, creating them on first use. The reference is meant
    // for immediate use, since a later insertion into the hash may move the lists.
    auto storeParts = [&](const QString &sect, const QString &key) -> QStringList & {
        const NameKey nk = qMakePair(sect, key);
        auto it = partsOf.find(nk);
        if (it == partsOf.end()) {
            partsOrder.push_back(nk);
            it = partsOf.insert(nk, QStringList());
        }
        return *it;
    };

    const QStringList lines = splitFileLines(text);
    for (int n = 0; n < lines.size(); ++n) {
        const QString &line = lines.at(n);
        const int lineno = n + 1;
        const QString stripped = line.trimmed();
        const bool comment =
            stripped.startsWith(QLatin1Char('#')) || stripped.startsWith(QLatin1Char(';'));
        // Only whole lines are comments. A mark after a value stays part of it: "size = 16 # big"
        // stores "16 # big".
        const QString value = comment ? QString() : stripped;
        if (value.isEmpty()) {
            // A blank line may lie inside a multi-line value, so it is kept as an empty part;
            // those left at the end are trimmed at the join. A comment line adds nothing and does
            // not end the value.
            if (!comment && cursect && haveOpt)
                storeParts(cursectName, optname).append(QString());
            continue;
        }
        const int cur = indentOf(line);
        // Deeper indentation than the key's line decides alone, before headers and delimiters are
        // looked at. After "run = a", the line "  b = c" has indent 2 against 0, so the value
        // becomes "a\nb = c" and no key "b" arises.
        if (cursect && haveOpt && cur > indentLevel) {
            storeParts(cursectName, optname).append(value);
            continue;
        }
        indentLevel = cur;
        // Only the start of the line has to match, so text after the closing bracket is ignored.
        static const QRegularExpression sect(QStringLiteral("^\\[([^\\]]+)\\]"));
        const auto sm = sect.match(value);
        if (sm.hasMatch()) {
            const QString name = sm.captured(1);
            // The default section may be opened repeatedly in one text, unlike the others, though
            // its keys must still be unique.
            if (name == defaultSection) {
                cursect = &m_default;
            } else {
                if (added.contains(name))
                    throw SettingsReadError(
                        QStringLiteral("While reading: section '%1' already exists (line %2)")
                            .arg(name)
                            .arg(lineno),
                        {lineno});
                added.insert(name);
                // A section left from an earlier read is reused, so its old keys survive and the
                // new text is merged into it.
                if (!entriesOf(name))
                    m_sections.push_back({name, {}});
                cursect = entriesOf(name);
            }
            cursectName = name;
            // Without this reset, an indented first key would be taken as a continuation of the
            // last key before the header.
            haveOpt = false;
            continue;
        }
        if (!cursect)
            throw SettingsReadError(
                QStringLiteral("File contains no section headers (line %1): %2")
                    .arg(lineno)
                    .arg(line),
                {lineno});
        const int eq = value.indexOf(QLatin1Char('='));
        const int colon = value.indexOf(QLatin1Char(':'));
        // The earlier delimiter wins and the other belongs to the value. In "a: b = c" the colon
        // is at 1 and the equals sign at 5, so the key is "a" and the value "b = c". With one
        // delimiter absent its index is -1, so the larger index is the one found, and -1 remains
        // when there is neither.
        int delim = -1;
        if (eq >= 0 && colon >= 0)
            delim = qMin(eq, colon);
        else
            delim = qMax(eq, colon);
        // Reading goes on after such a line, so the error at the end can list several bad lines
        // together.
        if (delim < 0) {
            badLines << lineno;
            continue;
        }
        // Keys are stored in lower case, while section names keep their case and must be asked for
        // exactly.
        const QString key = rstripped(value.left(delim)).toLower();
        if (key.isEmpty())
            badLines << lineno;
        const NameKey nk = qMakePair(cursectName, key);
        // `seen` covers only this text: a repeat within it is an error, but a key from an earlier
        // read is simply replaced.
        if (seen.contains(nk))
            throw SettingsReadError(
                QStringLiteral("While reading: option '%1' in section '%2' already exists (line %3)")
                    .arg(key, cursectName)
                    .arg(lineno),
                {lineno});
        seen.insert(nk);
        optname = key;
        haveOpt = true;
        QStringList &parts = storeParts(cursectName, key);
        parts = QStringList{value.mid(delim + 1).trimmed()};
        // A known key keeps its place in the section, so file order survives a reread. A new one
        // goes to the end with an empty value until the join below.
        if (!positionOf.contains(nk)) {
            positionOf.insert(nk, cursect->size());
            cursect->push_back({key, QString()});
        }
    }
    // Parts are joined with line breaks and trailing white space is cut: "a", "", "b", "" becomes
    // "a\n\nb".
    for (const NameKey &nk : partsOrder) {
        Entries *e = entriesOf(nk.first);
        const auto pos = positionOf.constFind(nk);
        if (!e || pos == positionOf.constEnd() || *pos >= e->size())
            continue;
        (*e)[*pos].second = rstripped(partsOf.value(nk).join(QLatin1Char('\n')));
    }
    // Thrown only after the join, so the document already holds the values that could be read.
    if (!badLines.isEmpty()) {
        QStringList nums;
        for (int l : badLines)
            nums << QString::number(l);
        throw SettingsReadError(
            QStringLiteral("Source contains parsing errors: lines %1").arg(nums.join(QStringLiteral(", "))),
            badLines);
    }
}

QString IniDocument::toText() const
{
    QString out;
    auto writeSection = [&out](const QString &name, const Entries &e) {
        out += QLatin1Char('[') + name + QStringLiteral("]\n");
        for (const auto &kv : e) {
            QString v = kv.second;
            // The tab indents the continued lines deeper than their key, which stands at column 0,
            // so `readText` takes them as the same value. "a\nb" is written as "a", a line break,
            // a tab and "b". Without it the second line would be parsed as a key of its own.
            v.replace(QLatin1Char('\n'), QStringLiteral("\n\t"));
            out += kv.first + QStringLiteral(" = ") + v + QLatin1Char('\n');
        }
        out += QLatin1Char('\n');
    };
    // The default section is written first, and only when it holds keys. Values go out unexpanded,
    // so references survive a rewrite; comment lines were not stored by `readText` and do not.
    if (!m_default.empty())
        writeSection(defaultSection, m_default);
    for (const auto &s : m_sections)
        writeSection(s.name, s.entries);
    return out;
}

// The default section counts as present even when empty, although `sections` does not list it.
bool IniDocument::hasSection(const QString &name) const
{
    return entriesOf(name) != nullptr;
}

QStringList IniDocument::sections() const
{
    QStringList out;
    for (const auto &s : m_sections)
        out << s.name;
    return out;
}

// Lists only the section's own keys. Those inherited from the default section are left out,
// although `raw` would find them.
QStringList IniDocument::keys(const QString &section) const
{
    const Entries *e = entriesOf(section);
    if (!e)
        throw MissingSectionError(section);
    QStringList out;
    for (const auto &kv : *e)
        out << kv.first;
    return out;
}

QString IniDocument::raw(const QString &section, const QString &key) const
{
    const Entries *e = entriesOf(section);
    if (!e)
        throw MissingSectionError(section);
    const QString lower = key.toLower();
    // The section's own value hides one of the same name in the default section. An unknown
    // section throws above, even if the default section holds the key.
    if (const QString *v = find(*e, lower))
        return *v;
    if (const QString *v = find(m_default, lower))
        return *v;
    throw MissingKeyError(section, lower);
}

QString IniDocument::get(const QString &section, const QString &key) const
{
    const QString value = raw(section, key);
    QString out;
    expand(section, key.toLower(), value, out, 1);
    return out;
}

void IniDocument::expand(const QString &section, const QString &key, const QString &text,
                         QString &out, int depth) const
{
    // Ends circular references. With a = %(a)s, `get` starts at depth 1, each reference adds one,
    // and the call at depth 11 throws.
    if (depth > 10)
        throw ValueSyntaxError(key, text, QStringLiteral("interpolation too deeply recursive"));
    // Nested references multiply: a few hundred bytes of them would expand
    // to gigabytes. No setting of this program comes near the bound.
    constexpr int kMaxExpanded = 1 << 20;
    // `out` is shared by the nested calls, so the limit of 1048576 characters applies to the whole
    // result and not to each reference.
    auto bounded = [&] {
        if (out.size() > kMaxExpanded)
            throw ValueSyntaxError(key, text, QStringLiteral("interpolation result too long"));
    };
    QString rest = text;
    while (!rest.isEmpty()) {
        const int p = rest.indexOf(QLatin1Char('%'));
        if (p < 0) {
            out += rest;
            bounded();
            return;
        }
        out += rest.left(p);
        bounded();
        rest = rest.mid(p);
        // A percent sign at the very end leaves a null character here, which falls through to the
        // last branch and throws.
        const QChar c = rest.size() > 1 ? rest.at(1) : QChar();
        // A doubled sign stands for a literal one: "50%%" is read as "50%".
        if (c == QLatin1Char('%')) {
            out += QLatin1Char('%');
            rest = rest.mid(2);
        } else if (c == QLatin1Char('(')) {
            // The reference must begin at this very sign. Unanchored, "%(x) %(a)s" would match at
            // the second sign, and the malformed first part would vanish without an error.
            const auto m = keyRefPattern().match(rest, 0, QRegularExpression::NormalMatch,
                                                 QRegularExpression::AnchoredMatchOption);
            if (!m.hasMatch())
                throw ValueSyntaxError(key, text, QStringLiteral("bad interpolation variable reference"));
            const QString var = m.captured(1).toLower();
            rest = rest.mid(m.capturedEnd());
            // The section is known to exist here, because `get` has already called `raw`, which
            // throws for an unknown one.
            const QString *v = find(*entriesOf(section), var);
            if (!v)
                v = find(m_default, var);
            if (!v)
                throw ValueSyntaxError(key, text, QStringLiteral("no option '%1'").arg(var));
            // The nested call keeps the original section, so a value found in the default section
            // can refer to keys that the asking section overrides.
            if (v->contains(QLatin1Char('%')))
                expand(section, key, *v, out, depth + 1);
            else
                out += *v;
            bounded();
        } else {
            throw ValueSyntaxError(key, text, QStringLiteral("'%' must be followed by '%' or '('"));
        }
    }
}

void IniDocument::set(const QString &section, const QString &key, const QString &value)
{
    Entries *e = entriesOf(section);
    if (!e)
        throw MissingSectionError(section);
    // Doubled signs are removed first, then whole references; a percent sign still left could not
    // be expanded later. "100%%" passes and "100%" throws. Whether a referenced key exists is not
    // checked until `get`.
    if (!value.isEmpty()) {
        QString tmp = value;
        tmp.remove(QStringLiteral("%%"));
        tmp.remove(keyRefPattern());
        if (tmp.contains(QLatin1Char('%')))
            throw ValueSyntaxError(key.toLower(), value,
                                   QStringLiteral("invalid interpolation syntax"));
    }
    const QString lower = key.toLower();
    // An existing key is changed in place, so its position in the written file stays the same; a
    // new key goes to the end.
    for (auto &kv : *e)
        if (kv.first == lower) {
            kv.second = value;
            return;
        }
    e->push_back({lower, value});
}

void IniDocument::addSection(const QString &name)
{
    // Adding an existing section empties it but keeps its place in the order.
    if (Entries *e = entriesOf(name)) {
        e->clear();
        return;
    }
    m_sections.push_back({name, {}});
}

// Order counts: the same keys or sections in a different sequence compare as unequal.
bool IniDocument::operator==(const IniDocument &o) const
{
    if (m_default != o.m_default || m_sections.size() != o.m_sections.size())
        return false;
    for (size_t i = 0; i < m_sections.size(); ++i)
        if (m_sections[i].name != o.m_sections[i].name ||
            m_sections[i].entries != o.m_sections[i].entries)
            return false;
    return true;
}

// ---------------------------------------------------------------- store

QString Configuration::s_homeOverride;

Configuration::Configuration()
{
    // Errors from decoding or parsing leave the constructor, so no object exists for a damaged
    // file, whereas a file that cannot be opened gives an empty one.
    config.read(getDir());
}

QString Configuration::getHomeDir()
{
    // Worked out once: when the executable is replaced while the program
    // runs (a rebuild), the link reads "… (deleted)" from then on.
    static const QString programDir =
        QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
    // The override is looked at on every call, so it takes effect even after `programDir` has been
    // fixed.
    QString dir = s_homeOverride;
    if (dir.isEmpty())
        dir = programDir;
    dir = checkPath(dir);
    // Trailing slashes are cut and exactly one is put back, so "/opt/k" and "/opt/k//" both give
    // "/opt/k/".
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir + QLatin1Char('/');
}

void Configuration::setHomeDirOverride(const QString &dir)
{
    s_homeOverride = dir;
}

QString Configuration::getDir()
{
    QString home = getHomeDir();
    // The literal below brings its own slash, so the one from `getHomeDir` is removed first.
    home.chop(1);
    return home + QStringLiteral("/Config/kivra.ini");
}

QString Configuration::checkPath(const QString &path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

int Configuration::toWholeNumber(const QString &text)
{
    // The pattern allows a sign and surrounding white space, so " +12 " gives 12 and "10 px"
    // throws. Digits beyond the range of int match, but the conversion then clears `ok`, so they
    // throw as well.
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?[0-9]+)\\s*$"));
    const auto m = re.match(text);
    bool ok = false;
    const int v = m.hasMatch() ? m.captured(1).toInt(&ok) : 0;
    if (!ok)
        throw InvalidNumberError(text);
    return v;
}

// The getters here look their value up anew in the loaded document, with references expanded, and
// let a missing section or key throw. They do not reread the file, so a change saved through
// another `Configuration` object is not seen.
QString Configuration::getRun(const QString &system) const { return config.get("Run", system); }
QString Configuration::getTerminal(const QString &system) const { return config.get("Terminal", system); }
QString Configuration::getInterpreter(const QString &system) const { return config.get("Interpreter", system); }
QString Configuration::getSystem() const { return config.get("System", "system"); }
bool Configuration::getShell() const { return getSystem() == QLatin1String("windows"); }
QString Configuration::getTab() const { return config.get("Tab", "tab"); }
QString Configuration::getFontSize() const { return config.get("Size", "size"); }
int Configuration::getEditorFontSize() const { return toWholeNumber(config.get("Size", "editorsize")); }
int Configuration::getHistoryMenuFontSize() const { return toWholeNumber(config.get("Size", "historymenusize")); }
QString Configuration::getLogEnabled() const { return config.get("Logging", "logging"); }
// Mixed case in a key name does no harm, as lookups lowercase it; the section name must match
// exactly.
QString Configuration::getLogFolder() const { return config.get("Logging", "Log_folder"); }
QString Configuration::getExamLogEnabled() const { return config.get("ExamLogging", "examLogging"); }
QString Configuration::getExamLogFolder() const { return config.get("ExamLogging", "ExamLog_folder"); }
QString Configuration::getChatbotStatusEnabled() const { return config.get("ChatbotStatus", "chatbotStatus"); }
QString Configuration::getCodeFont() const { return config.get("Font", "code_font"); }
QString Configuration::getEditorFont() const { return config.get("Font", "editor_font"); }
QString Configuration::getHistoryMenuFont() const { return config.get("Font", "editor_font"); }
QString Configuration::getHtmlChatbotPath(const QString &param) const { return config.get("HtmlChatbot", param); }
QString Configuration::getHtmlExamPath(const QString &param) const { return config.get("HtmlExam", param); }
QString Configuration::getDataDirPath(const QString &param) const { return config.get("Data", param); }
QString Configuration::getJsonPath(const QString &param) const { return config.get("JsonFiles", param); }
QString Configuration::getTreeMenuPath(const QString &param) const { return config.get("TreeMenuFiles", param); }
QString Configuration::getHtmlHelpPath(const QString &param) const { return config.get("HtmlHelpFiles", param); }
QString Configuration::getLicenseFiles(const QString &param) const { return config.get("LicenseFiles", param); }
QString Configuration::getParam(const QString &selector, const QString &param) const { return config.get(selector, param); }

void Configuration::writeDocument(const IniDocument &doc, const QString &path)
{
    // A half-written settings file would stop the next start, so the new text
    // goes to a temporary file that replaces the old one only when complete.
    QSaveFile f(path);
    // A shared installation may open up only the file, not its folder: then
    // it is written in place.
    f.setDirectWriteFallback(true);
    if (!f.open(QIODevice::WriteOnly))
        throw SettingsWriteError(path, f.errorString());
    const QByteArray bytes = doc.toText().toUtf8();
    if (f.write(bytes) != bytes.size()) {
        // The reason is fetched before cancelling, which may change the error state of the file
        // object.
        const QString why = f.errorString();
        f.cancelWriting();
        throw SettingsWriteError(path, why);
    }
    // Buffered data may reach the disk only now, so a full disk can show up here after a
    // successful write. Unless this succeeds, the new text has not replaced the old file by
    // renaming.
    if (!f.commit())
        throw SettingsWriteError(path, f.errorString());
}

void Configuration::updateConfig(const QString &selector, const QString &param, const QString &value)
{
    // A rejected value throws here, before the file is touched. If the write fails instead, the
    // new value stays in memory although the file does not have it.
    config.set(selector, param, value);
    writeDocument(config, getDir());
}

void Configuration::setSystem(const QString &system) { updateConfig("System", "system", system); }
void Configuration::setCodeFont(const QString &font) { updateConfig("Font", "code_font", font); }
void Configuration::setEditorFont(const QString &font) { updateConfig("Font", "editor_font", font); }

// Builds a fresh document of default settings. Neither `config` nor the file changes; the caller
// decides what to do with the result.
IniDocument Configuration::setStandard() const
{
    struct Cmd {
        const char *system, *run, *terminal, *interpreter;
    };
    // Each row feeds three sections under the same key, so a new system needs one row here. A
    // literal percent sign in a command would have to be doubled, or `set` throws. The braces are
    // stored as they stand.
    static const Cmd cmds[] = {
        {"mate", "mate-terminal -x sh -c \"python3 {}; exec bash\"", "mate-terminal",
         "mate-terminal -x \"python3\""},
        {"pardus", "xfce4-terminal -x sh -c \"python3 {}; exec bash\"", "xfce4-terminal",
         "xfce4-terminal -x \"python3\""},
        {"gnome", "gnome-terminal -- sh -c \"python3 {}; exec bash\"", "gnome-terminal",
         "gnome-terminal -- \"python3\""},
        {"kde", "konsole --hold -e \"python3 {}\"", "konsole", "konsole -e python3"},
        {"xterm", "xterm -hold -e \"python3 {}\"", "xterm", "xterm python3"},
        {"windows",
         "start cmd.exe /k \"TITLE KIVRA CALISTIR & color 0F & prompt $G & python {} & echo. &(Pause "
         ">nul | echo Devam icin bir tusa basiniz...) & exit\"",
         "start cmd", "start cmd /K \"TITLE PYTHON YORUMLAYICI & python\""},
        {"mac", "open -a Terminal ./python3 {}", "open -a Terminal ./", "open -a Terminal ./python3"},
    };
    IniDocument d;
    // Each section has to be added before its keys, as `set` throws for an unknown one.
    d.addSection("Run");
    for (const auto &c : cmds)
        d.set("Run", c.system, QString::fromUtf8(c.run));
    d.addSection("Terminal");
    for (const auto &c : cmds)
        d.set("Terminal", c.system, QString::fromUtf8(c.terminal));
    d.addSection("Interpreter");
    for (const auto &c : cmds)
        d.set("Interpreter", c.system, QString::fromUtf8(c.interpreter));
    d.addSection("System");
    // Until a system is stored, `getSystem` returns an empty string and `getShell` is therefore
    // false.
    d.set("System", "system", QString());
    d.addSection("Tab");
    d.set("Tab", "tab", "6");
    d.addSection("Size");
    d.set("Size", "size", "16");
    d.set("Size", "editorsize", "10");
    // Read by the message boxes and the history popups; not a built-in key of
    // older settings files, so readers still fall back when it is missing.
    d.set("Size", "historymenusize", "10");
    d.addSection("JsonFiles");
    d.set("JsonFiles", "recentJson", "Data/recents.json");
    d.addSection("PreferenceRecent");
    d.set("PreferenceRecent", "prefrecent", "first");
    d.addSection("TreeMenuFiles");
    d.set("TreeMenuFiles", "tree_menu_path", "Data/TreeMenuFiles/");
    d.addSection("HtmlHelpFiles");
    d.set("HtmlHelpFiles", "html_help_path", "Data/HtmlHelpFiles/");
    d.addSection("HtmlChatbot");
    d.set("HtmlChatbot", "html_chatbot", "Data/HtmlChatbot/");
    d.addSection("HtmlExam");
    d.set("HtmlExam", "html_exam", "Data/HtmlExam/");
    d.addSection("LicenseFiles");
    d.set("LicenseFiles", "license_files", "Data/LicenseFiles/");
    d.addSection("Logging");
    // The switches are plain text: their getters return the string "True" and convert nothing, so
    // the caller must compare it.
    d.set("Logging", "logging", "True");
    d.set("Logging", "log_folder", "Log");
    d.addSection("ExamLogging");
    d.set("ExamLogging", "examLogging", "True");
    d.set("ExamLogging", "ExamLog_folder", "Log");
    d.addSection("ChatbotStatus");
    d.set("ChatbotStatus", "chatbotStatus", "True");
    d.addSection("Font");
    d.set("Font", "code_font", "Consolas");
    d.set("Font", "editor_font", "Segoe UI");
    d.addSection("Data");
    d.set("Data", "data_directory", "Data/");
    return d;
}

int historyMenuFontSizeOr(int fallback)
{
    try {
        // The file is read again on each call, so a size saved in the meantime is picked up. A
        // missing file or key, a parse error and text that is no number all end in the fallback; a
        // stored 0 or negative number is returned as it is.
        return Configuration().getHistoryMenuFontSize();
    } catch (const SettingsError &) {
        return fallback;
    }
}
