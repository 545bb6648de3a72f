#include "Components/ChatBotView/kwList.h"

#include <QSet>

namespace kwList {

const QStringList kwlist = {QStringLiteral("print"), QStringLiteral("input"),
                            QStringLiteral("integer"), QStringLiteral("string"),
                            QStringLiteral("if"), QStringLiteral("elif"),
                            QStringLiteral("while"), QStringLiteral("continue"),
                            QStringLiteral("pip")};

bool iskeyword(const QString &word)
{
    // Built on first use so that no static initialisation order matters.
    static const QSet<QString> words(kwlist.begin(), kwlist.end());
    return words.contains(word);
}

} // namespace kwList
