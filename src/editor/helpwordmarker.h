#pragma once
// The help-word marks of one editor: every occurrence of a help word in the
// text carries indicator 0 (a rounded box, green, blue under the mouse,
// drawn under the text), and a click on a mark names the word whose page
// opens.
//
// The marks are the ones a whole-text marking gives: for each help word, in
// the order of the help-word file, a byte-wise search of the UTF-8 text from
// the start, each search going on after the occurrence it found (so the
// marks of one word never overlap, while those of different words may).
// They are kept up to date from the editor's SCN_MODIFIED notifications:
// an edit redoes only the stretch around it, since a word's marks left of
// the edit cannot change and those right of it only move, once the search
// of every word has fallen back into step with the old marks. Edits made in
// an EditBatch are not reported; the batch calls `remarkAll` when it ends.
#include <Qsci/qsciscintilla.h>

#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVector>
#include <vector>

class HelpWordMarker : public QObject {
    Q_OBJECT
public:
    static constexpr int indicator = 0;

    // Styles indicator 0 of `editor` and marks its current text. `words` is
    // the help-word map in file order (help word, page file); empty words
    // mark nothing.
    HelpWordMarker(QsciScintilla *editor, const QVector<QPair<QString, QString>> &words);

    // Draws the marks as rounded boxes, or not at all (they stay in place
    // and keep answering `wordAt`).
    void setShown(bool shown);

    // Clears indicator 0 over the whole text and marks every occurrence anew.
    void remarkAll();

    // The help word a click at byte `position` opens: of the marked starts
    // at or before it, the last one whose word still covers the position,
    // where a start that several words share counts with the word that comes
    // last in the map. A null text when no mark covers the position.
    QString wordAt(int position) const;

    // Start byte -> help word for every mark (a start shared by several
    // words holds the last of them in map order).
    QMap<int, QString> marks() const;

private:
    struct Word {
        QString text;
        QByteArray bytes;
        std::vector<int> starts; // ascending, never overlapping
    };

    void onModified(int position, int type, int length);
    // Brings the marks of `word` up to date after `inserted` bytes came in
    // (or `deleted` went) at `position`; widens [lo, hi) to cover every byte
    // whose marks may have changed.
    void update(Word &word, int position, int inserted, int deleted, int &lo, int &hi);
    // The first start at or after `from` and before `before` where `word`
    // occurs in the text, or -1.
    int find(const QByteArray &word, int from, int before) const;
    void repaint(int lo, int hi);
    int documentLength() const;

    QsciScintilla *m_editor;
    std::vector<Word> m_words;
    int m_longest = 0;
};
