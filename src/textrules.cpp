#include "textrules.h"

// Stand-in implementation; the text-rules module replaces it.
namespace textrules {
bool isSpace(char32_t c) { return QChar::isSpace(c) || (c >= 0x1c && c <= 0x1f); }
bool isLineBreak(char32_t c)
{
    switch (c) {
    case 0x0a: case 0x0b: case 0x0c: case 0x0d: case 0x1c: case 0x1d: case 0x1e:
    case 0x85: case 0x2028: case 0x2029:
        return true;
    default:
        return false;
    }
}
QStringList splitLines(const QString &text, bool) { return text.split(QLatin1Char('\n')); }
QStringList splitWhitespace(const QString &text) { return text.split(QLatin1Char(' '), Qt::SkipEmptyParts); }
QString strip(const QString &text) { return text.trimmed(); }
QString lstrip(const QString &text) { return text; }
QString rstrip(const QString &text) { return text; }
int codePointCount(const QString &text) { return text.toUcs4().size(); }
QByteArray jsonDumps(const nlohmann::ordered_json &value, int indent, JsonAscii ascii)
{
    return QByteArray::fromStdString(value.dump(indent, ' ', ascii == JsonAscii::Escape));
}
QString pyRepr(const QString &text) { return QLatin1Char('\'') + text + QLatin1Char('\''); }
QString pyListRepr(const QStringList &items)
{
    QStringList r;
    for (const auto &i : items) r << pyRepr(i);
    return QLatin1Char('[') + r.join(QStringLiteral(", ")) + QLatin1Char(']');
}
QString pyDateTime(const QDateTime &t, qint64) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }
QString pyNow() { return pyDateTime(QDateTime::currentDateTime(), 0); }
} // namespace textrules
