#pragma once
// The line-fix suggestion: for a line of the learner's program that failed,
// the five nearest lines of the collection of correct programs
// (Data/CodeDataset) and one corrected line rebuilt from the best of them.
// The corrected line takes each known word (Data/Python_Words) from the
// correct line and everything else (names, numbers, string contents) from
// the learner's own line.
//
// How the chat-bot panel asks for a suggestion:
//
//     checkerror::checkError fixer;            // lists both folders of the program folder
//     const checkerror::Suggestion s = fixer.run(editorLines, errorLine);
//
//   in:  editorLines  the editor's whole text split at "\n" (no line feeds)
//        errorLine    0-based index of the failing line in editorLines
//        (checkError(programDir) or checkError(dataSetDir, wordDir) name
//        the folders explicitly; the default is Configuration::getHomeDir())
//   out: s.examples       up to five correct lines, nearest first, each
//                         stripped of white space at both ends
//        s.suggestedLine  the corrected line, without indentation: put the
//                         failing line's own leading white space before it.
//                         It may end with one space.
//   No suggestion is an empty `examples` and an empty `suggestedLine`: index
//   outside the lines, fewer than five dataset lines, a missing or
//   unreadable folder or file, a line the tokenizer refuses. When the five
//   nearest lines are found but no candidate's built line is a fix that
//   keeps the line's meaning (see changeOf) and that Python's parser takes,
//   the examples come back with an empty `suggestedLine`. The names of the
//   learner's file (editorLines) are never turned into other names. `run`
//   never throws and shows nothing; it reads the dataset once per call.
#include "Components/CheckError/alignment.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace checkerror {

struct Suggestion {
    QStringList examples;  // the nearest dataset lines, nearest first
    QString suggestedLine; // "" when there is none
    bool isEmpty() const { return examples.isEmpty() && suggestedLine.isEmpty(); }
};

// A word file or dataset file that cannot be read as a file.
class FileReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class checkError {
public:
    // Folders of the program folder (Configuration::getHomeDir()).
    checkError();
    explicit checkError(const QString &programDir);
    // Folders named explicitly (tests, benchmark).
    checkError(const QString &dataSetDir, const QString &wordDir);

    Suggestion run(const QStringList &text, int line);
    Suggestion parse(const QStringList &text, int line);
    Suggestion kNN(const QString &errorLine);
    // `fileNames`: the names the learner's file uses outside the failing
    // line (see fileNames); they and the names the failing line itself
    // binds are the learner's own, never a misspelling of a known word.
    Suggestion kNN(const QString &errorLine, const QSet<QString> &fileNames);

    // Every name the code of `text` holds outside line `line`: names, keywords
    // and attributes, also those inside the braces of an f-string; the words
    // of other texts and of comments are not names.
    static QSet<QString> fileNames(const QStringList &text, int line);
    // The names that are the learner's own for line `line` of `text`: those
    // of fileNames and those the line binds (boundNames); a line the
    // tokenizer refuses binds nothing it can tell.
    static QSet<QString> learnersNames(const QStringList &text, int line);
    // The names a line binds, from its tokens: the targets of an assignment
    // or a loop, a function with its parameters, a class, what an import,
    // "as", "global", "nonlocal", "lambda" or ":=" names.
    static QSet<QString> boundNames(const QStringList &tokens);

    // The token list joined into one line: "(" and ")" take the place of a
    // trailing space, tokens ending in a double quote too, line feeds and
    // tabs are appended bare, gaps vanish, every other token is followed by
    // one space.
    static QString strTrueData(const alignment::AlignedList &errorData);
    static QString strTrueData(const QStringList &errorData);

    // The line itself when its brackets balance, else the line with every
    // bracket ( [ { } ] ) replaced by a blank.
    static QString checkBalance(const QString &expression);
    // The token texts of checkBalance(data); each string literal with a
    // body is split into its opening (prefix and quote), body and closing
    // quote: «'a'» gives «'», «a», «'»; «f"b"» gives «f"», «b», «"».
    // Throws TokenizeError (pytokenize.h) where the tokenizer refuses.
    static QStringList token(const QString &data);
    // Entries next to a quote entry become "_STR_" unless they are known
    // words. Throws FileReadError when a word file cannot be read.
    QStringList is_user_string(const QStringList &dataList) const;
    // Position by position: the learner's string text ("_STR_") or quote
    // where the candidate has a gap or a quote of its own, else a gap where
    // the candidate has a gap, else the candidate's token when it is a known
    // word, else the learner's entry.
    // Throws FileReadError when a word file cannot be read.
    alignment::AlignedList is_user_defined(const alignment::AlignedList &alg,
                                           const alignment::AlignedList &err) const;

    // True when Python's parser takes `suggested` as a statement: a line
    // that opens a block is tried with an indented pass after it, an elif,
    // else, except or finally line after a block it can follow. Without an
    // interpreter on PATH every line passes.
    static bool statementParses(const QString &suggested);

    // What the caller knows of the learner's line besides its tokens.
    struct LearnerLine {
        // Names of the learner's own (fileNames, boundNames): none of them
        // is a misspelling, whatever known word it resembles.
        QSet<QString> names;
        // A line whose brackets did not balance was cut into tokens with its
        // brackets blanked: these are its brackets outside texts and
        // comments, in order, each with the number of the line's tokens
        // before it. Unset: the brackets are among the tokens.
        std::optional<std::vector<std::pair<int, QChar>>> blankedBrackets;
    };

    // What the built line does to the learner's line, both as aligned
    // token lists (gaps where a line has no token): Same when only blanks
    // differ; Fix for a misspelt word that becomes the known word it
    // stands for (never one of the learner's names), a missing bracket
    // added (a closing one at the end of the line, before a last colon or
    // a comment; an opening one after the call that starts the line or the
    // value; a known function's call brackets round the rest of the line or
    // empty at its end: «print x» becomes «print(x)», «Print» «print()»), a
    // missing colon at the end, a
    // missing comma or dot between two operands, "=" become "==" at the top
    // level of a condition, brackets dropped around a whole condition, an
    // operator added between two operands, the "in" of a loop head;
    // OtherMeaning for every other change (a comparison or operator turned
    // or swapped, a number or text changed, a name, call or keyword dropped,
    // added or replaced by another, brackets added around a part of the
    // line, which changes what is computed first).
    enum class LineChange { Same, Fix, OtherMeaning };
    static LineChange changeOf(const alignment::AlignedList &learner, const alignment::AlignedList &built,
                               const QSet<QString> &words, const LearnerLine &line = LearnerLine());

    // The known words: every line of every word file, file after file.
    QSet<QString> knownWords() const;

    QString parentDir;        // the program folder ("" when the folders were named)
    QStringList dataSetFile;  // entries of the dataset folder, as listed
    QStringList keywordFile;  // entries of the word folder, as listed
    QString text;
    int line = 0;

private:
    void listFolders();
    static QStringList userStrings(const QStringList &dataList, const QSet<QString> &words);
    static alignment::AlignedList userDefined(const alignment::AlignedList &alg,
                                              const alignment::AlignedList &err,
                                              const QSet<QString> &words);

    QString m_dataSetDir;
    QString m_wordDir;
    bool m_foldersReadable = false;
};

} // namespace checkerror
