/*
 * Changes the case of texts by ICU's root rules or by the Turkish ones. The Turkish methods swap
 * the special i letters through a small table first and then pass the text to the default mapping.
 * The two tables are built on first use, one as the inverse of the other.
 */
#include "Components/ChatBotView/langaware.h"

#include <unicode/ustring.h>
#include <unicode/utypes.h>

#include <vector>

namespace langaware {

namespace {

enum class Case { Lower, Upper };

QString icuCase(const QString &text, Case which)
{
    if (text.isEmpty())
        return text; // keeps the null / empty distinction of the argument
    const auto *src = reinterpret_cast<const UChar *>(text.utf16());
    const int32_t len = text.size();
    // Full mappings can grow a text (ß -> SS); ICU tells the size it needs.
    std::vector<UChar> out(static_cast<size_t>(len) + 8);
    // On overflow ICU returns the full length, so the second pass fits. Ten "ß" raised to capitals
    // need 20 units: the first buffer has 10 + 8 = 18, the next 21.
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        const int32_t n =
            which == Case::Lower
                ? u_strToLower(out.data(), static_cast<int32_t>(out.size()), src, len, "", &status)
                : u_strToUpper(out.data(), static_cast<int32_t>(out.size()), src, len, "", &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            out.resize(static_cast<size_t>(n) + 1);
            continue;
        }
        if (U_FAILURE(status))
            break;
        return QString(reinterpret_cast<const QChar *>(out.data()), n);
    }
    // ICU only fails on ill-formed arguments; Qt's own mapping is the fallback.
    return which == Case::Lower ? text.toLower() : text.toUpper();
}

QString mapChars(const QString &text, const QHash<QChar, QChar> &table)
{
    QString out = text;
    for (QChar &c : out) {
        const auto it = table.constFind(c);
        if (it != table.constEnd())
            c = it.value();
    }
    return out;
}

} // namespace

QString defaultLower(const QString &text)
{
    return icuCase(text, Case::Lower);
}

QString defaultUpper(const QString &text)
{
    return icuCase(text, Case::Upper);
}

const QString LanguageAwareStr::lang;
const QString TurkishStr::lang = QStringLiteral("tr");

// The keys are the capitals, so lower() reads this table and upper() reads the inverse.
const QHash<QChar, QChar> &TurkishStr::_case_lookup_upper()
{
    static const QHash<QChar, QChar> table = {{QChar(0x0130), QChar('i')},
                                              {QChar('I'), QChar(0x0131)}};
    return table;
}

const QHash<QChar, QChar> &TurkishStr::_case_lookup_lower()
{
    static const QHash<QChar, QChar> table = [] {
        QHash<QChar, QChar> inv;
        const auto &up = _case_lookup_upper();
        for (auto it = up.constBegin(); it != up.constEnd(); ++it)
            inv.insert(it.value(), it.key());
        return inv;
    }();
    return table;
}

// The swap has to come first, since the default mapping would already have made "i" of "I". "IŞIK"
// becomes "ıŞıK", then "ışık".
TurkishStr TurkishStr::lower() const
{
    return TurkishStr(defaultLower(mapChars(*this, _case_lookup_upper())));
}

// "izin" becomes "İzİn", then "İZİN"; the default mapping leaves the swapped capitals as they are.
TurkishStr TurkishStr::upper() const
{
    return TurkishStr(defaultUpper(mapChars(*this, _case_lookup_lower())));
}

} // namespace langaware
