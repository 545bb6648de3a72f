#pragma once
// The settings file "Config/kivra.ini" and its accessor.
//
// IniDocument is the in-memory form of one INI file (ordered sections, keys in
// lower case, the special "DEFAULT" section, "%" expansion on look-up).
// Configuration reads the file once at construction and answers from that
// snapshot; its writers change the snapshot and replace the whole file.
// Every failure reaches the caller as a SettingsError subclass.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

class SettingsError : public std::runtime_error {
public:
    enum Kind { Read, MissingSection, MissingKey, ValueSyntax, InvalidNumber, Write };
    SettingsError(Kind kind, const QString &subject, const QString &message);
    Kind kind() const { return m_kind; }
    // The section, key, value or path the failure is about.
    const QString &subject() const { return m_subject; }
    QString text() const { return QString::fromUtf8(what()); }

private:
    Kind m_kind;
    QString m_subject;
};

// The file could not be decoded or breaks the reading rules. `lines` holds the
// one-based numbers of the offending lines.
class SettingsReadError : public SettingsError {
public:
    SettingsReadError(const QString &message, QList<int> lines);
    const QList<int> &lines() const { return m_lines; }

private:
    QList<int> m_lines;
};
class MissingSectionError : public SettingsError {
public:
    explicit MissingSectionError(const QString &section);
};
class MissingKeyError : public SettingsError {
public:
    MissingKeyError(const QString &section, const QString &key);
};
class ValueSyntaxError : public SettingsError {
public:
    ValueSyntaxError(const QString &key, const QString &value, const QString &why);
};
class InvalidNumberError : public SettingsError {
public:
    explicit InvalidNumberError(const QString &text);
};
class SettingsWriteError : public SettingsError {
public:
    SettingsWriteError(const QString &path, const QString &reason);
};

class IniDocument {
public:
    static const QString defaultSection; // "DEFAULT"

    // Adds the content of the file to the document. A file that does not exist
    // or cannot be opened is skipped. Throws SettingsReadError.
    void read(const QString &path);
    // Adds parsed text (the same rules as `read`).
    void readText(const QString &text);
    // The written form of the whole document.
    QString toText() const;

    bool hasSection(const QString &name) const; // "DEFAULT" always exists
    QStringList sections() const;               // in order, without "DEFAULT"
    QStringList keys(const QString &section) const;
    // The stored value, unexpanded; throws MissingSection/MissingKey.
    QString raw(const QString &section, const QString &key) const;
    // Look-up with "%" expansion; throws MissingSection/MissingKey/ValueSyntax.
    QString get(const QString &section, const QString &key) const;
    // Assignment; throws MissingSection or ValueSyntax (a lone "%").
    void set(const QString &section, const QString &key, const QString &value);
    // Adds an empty section at the end, or empties an existing one in place.
    void addSection(const QString &name);

    bool operator==(const IniDocument &o) const;

private:
    using Entries = std::vector<QPair<QString, QString>>;
    struct Section {
        QString name;
        Entries entries;
    };
    const Entries *entriesOf(const QString &section) const;
    Entries *entriesOf(const QString &section);
    static const QString *find(const Entries &e, const QString &key);
    void expand(const QString &section, const QString &key, const QString &rest, QString &out,
                int depth) const;

    std::vector<Section> m_sections;
    Entries m_default;
};

class Configuration {
public:
    Configuration();

    IniDocument config;

    // The program folder with every backslash as "/" and one final "/".
    static QString getHomeDir();
    // Tests point the program folder elsewhere; an empty text restores the
    // folder of the running executable.
    static void setHomeDirOverride(const QString &dir);
    static QString getDir();
    static QString checkPath(const QString &path);

    QString getRun(const QString &system) const;
    QString getTerminal(const QString &system) const;
    QString getInterpreter(const QString &system) const;
    QString getSystem() const;
    bool getShell() const;
    QString getTab() const;
    QString getFontSize() const;
    int getEditorFontSize() const;
    int getHistoryMenuFontSize() const;
    QString getLogEnabled() const;
    QString getLogFolder() const;
    QString getExamLogEnabled() const;
    QString getExamLogFolder() const;
    QString getChatbotStatusEnabled() const;
    QString getCodeFont() const;
    QString getEditorFont() const;
    QString getHistoryMenuFont() const;
    QString getHtmlChatbotPath(const QString &param) const;
    QString getHtmlExamPath(const QString &param) const;
    QString getDataDirPath(const QString &param) const;
    QString getJsonPath(const QString &param) const;
    QString getTreeMenuPath(const QString &param) const;
    QString getHtmlHelpPath(const QString &param) const;
    QString getLicenseFiles(const QString &param) const;
    QString getParam(const QString &selector, const QString &param) const;

    void updateConfig(const QString &selector, const QString &param, const QString &value);
    void setSystem(const QString &system);
    void setCodeFont(const QString &font);
    void setEditorFont(const QString &font);

    // A new document with the built-in defaults (system name empty).
    IniDocument setStandard() const;

    // Replaces the file at `path` with the written form of `doc`, atomically.
    // Throws SettingsWriteError with the system's reason.
    static void writeDocument(const IniDocument &doc, const QString &path);

    // The whole-number conversion of the size accessors.
    static int toWholeNumber(const QString &text);

private:
    static QString s_homeOverride;
};

// Reads an integer setting and falls back to `fallback` (printing nothing)
// when the setting is missing or not a whole number. For callers that must go
// on without the setting, such as message boxes.
int historyMenuFontSizeOr(int fallback = 10);
