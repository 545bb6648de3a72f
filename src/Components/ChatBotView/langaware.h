#pragma once
// Strings that know their language's casing rules.
//
// The plain Unicode mapping lowers "I" to "i" and "İ" to "i" with a combining
// dot, and raises "i" to "I"; Turkish text needs "I" <-> "ı" and "İ" <-> "i".
// TurkishStr handles those four letters itself and leaves every other
// character to the Unicode default (full) mapping, final sigma included.
#include <QHash>
#include <QString>

namespace langaware {

// The Unicode default full case mappings (no language tailoring), as ICU's
// root locale gives them: "İ" lowers to "i" + U+0307, "ß" raises to "SS".
QString defaultLower(const QString &text);
QString defaultUpper(const QString &text);

// A string that carries a language. It is a QString in every other respect:
// comparison, hashing, searching and the QString operations that build new
// strings (those give plain QStrings).
class LanguageAwareStr : public QString {
public:
    LanguageAwareStr() = default;
    LanguageAwareStr(const QString &s) : QString(s) {}
    // The language whose rules the type follows; none for the base type.
    static const QString lang;
};

class TurkishStr : public LanguageAwareStr {
public:
    TurkishStr() = default;
    TurkishStr(const QString &s) : LanguageAwareStr(s) {}

    static const QString lang; // "tr"
    // "İ" -> "i", "I" -> "ı".
    static const QHash<QChar, QChar> &_case_lookup_upper();
    // The inverse: "i" -> "İ", "ı" -> "I".
    static const QHash<QChar, QChar> &_case_lookup_lower();

    // Turkish lower and upper case; the receiver is left as it was.
    TurkishStr lower() const;
    TurkishStr upper() const;
};

} // namespace langaware
