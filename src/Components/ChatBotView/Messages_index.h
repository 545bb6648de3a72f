#pragma once
// The keyword texts of the dialogue database, read and folded once per
// database file: a learner's sentence is compared with them word by word,
// and a pasted program brings thousands of words, so the comparison must not
// read the table or fold a keyword again for each of them.
#include "Components/ChatBotView/Messages_examples.h"

#include <QHash>
#include <future>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

namespace Messages {

// Blank-separated keyword texts, one per row, in their folded form
// (foldTurkishLetters), searchable by the beginning of a keyword.
class KeywordIndex {
public:
    KeywordIndex() = default;
    explicit KeywordIndex(const std::vector<std::pair<qlonglong, QString>> &rows);

    bool isEmpty() const { return m_ids.empty(); }
    // The Id of each row, in row order.
    const std::vector<qlonglong> &ids() const { return m_ids; }

    // The rows (positions, ascending) whose keywords a word reaches: its stem
    // begins a keyword; a stem of three letters or fewer only through a
    // keyword that the learner's word `whole` equals or begins with; the
    // whole word (more than three letters) begins a keyword; the whole word
    // is a keyword of four letters or more with endings after it; or a
    // verbal noun of a conjugated verb begins a keyword. Without `whole`,
    // only the stem's beginning counts.
    std::vector<int> reached(const QString &stem, const QString *whole) const;
    // The rows that have the folded word as one of their keywords, ascending.
    std::vector<int> rowsWithKeyword(const QString &folded) const { return m_exact.value(folded); }
    // Whether the folded word is one of the keywords of row `row`.
    bool isKeyword(int row, const QString &folded) const;

private:
    void markBeginning(const QString &folded, std::vector<char> &hit) const;
    void markExact(const QString &folded, std::vector<char> &hit) const;

    std::vector<qlonglong> m_ids;
    std::vector<std::pair<QString, int>> m_sorted; // folded keyword, row; sorted
    QHash<QString, std::vector<int>> m_exact;      // folded keyword -> rows
    // The rows each word reached before: a pasted program repeats its names,
    // and every sentence repeats the everyday words. Kept within a bound;
    // the matching runs on the user-interface thread only.
    mutable QHash<QString, std::vector<int>> m_reached;
};

// What the matching reads of one database file.
struct DialogIndex {
    KeywordIndex keywords;    // column DialogKeyword, one row per dialogue
    KeywordIndex general;     // table GeneralWords as one row; empty without it
    QString generalText;      // the same words, blank-separated
    KeywordIndex lessonWords; // the words of each dialogue's own texts
    bool hasExamples = false; // whether the file has table DialogExamples
    // Built from table DialogExamples on a thread of its own once the chat
    // panel shows (prepareExamples), or at the first sentence (examplesOf),
    // never while the program starts: taking the examples' letters apart
    // takes a while, and no start-up step needs them.
    mutable std::shared_ptr<const ExampleIndex> examples;
    mutable std::shared_future<std::shared_ptr<const ExampleIndex>> examplesBuilding;
    // StaticMessages by name; empty without that table.
    QHash<QString, QString> staticMessages;
};

// The index of the database that `cur` is open on, built on first use and
// again only when the file changes. Throws chatbot_db::Error.
std::shared_ptr<const DialogIndex> dialogIndex(QSqlQuery &cur);

// The examples of `index`, from the database that `cur` is open on (the file
// `index` was read from): waits for the build that prepareExamples began, or
// builds them. Empty without the table. Throws chatbot_db::Error.
const ExampleIndex &examplesOf(const DialogIndex &index, QSqlQuery &cur);

// Begins building the examples of the dialogue database on a thread of its
// own, once; the user-interface thread only reads the rows. Never throws: a
// failure prints "Error: {0}".
void prepareExamples();

} // namespace Messages
