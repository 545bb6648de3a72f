/*
 * Answers whether a word is one of nine fixed programming words or a stop word listed in a text
 * file. Both are exact, case-sensitive lookups in sets built on first use, so a word must be
 * lowered before the stop-word test.
 */
#include "Components/ChatBotView/kwList.h"

#include "configuration.h"

#include <QFile>
#include <QHash>
#include <QMutex>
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

const QSet<QString> &stopWords()
{
    // Keyed by the program folder, which tests change.
    static QMutex mutex;
    static QHash<QString, QSet<QString>> lists;
    const QString path = Configuration::getHomeDir() + QStringLiteral("Data/stop_words_tr.txt");
    QMutexLocker lock(&mutex);
    auto it = lists.find(path);
    if (it == lists.end()) {
        QSet<QString> words;
        QFile f(path);
        if (f.open(QIODevice::ReadOnly)) {
            for (const QByteArray &raw : f.readAll().split('\n')) {
                // The comment is cut before trimming, so "ve # not" gives "ve". Trimming also
                // drops the "\r" of a Windows line end, which would otherwise spoil every match.
                const QString line = QString::fromUtf8(raw).section(QLatin1Char('#'), 0, 0).trimmed();
                if (!line.isEmpty())
                    words.insert(line);
            }
        }
        // Stored even when the file could not be opened, so a file added later is not noticed for
        // this folder.
        it = lists.insert(path, words);
    }
    return it.value();
}

bool isStopWord(const QString &loweredWord)
{
    return stopWords().contains(loweredWord);
}

} // namespace kwList
