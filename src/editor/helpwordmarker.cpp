#include "editor/helpwordmarker.h"

#include <QColor>

#include <algorithm>
#include <climits>
#include <cstring>

HelpWordMarker::HelpWordMarker(QsciScintilla *editor, const QVector<QPair<QString, QString>> &words)
    : QObject(editor), m_editor(editor)
{
    for (const auto &entry : words) {
        const QByteArray bytes = entry.first.toUtf8();
        if (bytes.isEmpty())
            continue;
        m_words.push_back({entry.first, bytes, {}});
        m_longest = std::max(m_longest, int(bytes.size()));
    }
    setShown(true);
    editor->setIndicatorForegroundColor(QColor(QStringLiteral("#acd33b")), indicator);
    editor->setIndicatorHoverForegroundColor(QColor(QStringLiteral("#00acea")), indicator);
    editor->setIndicatorDrawUnder(true, indicator);
    connect(editor, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int length, int, int, int, int, int, int) {
                onModified(position, type, length);
            });
    remarkAll();
}

void HelpWordMarker::setShown(bool shown)
{
    m_editor->indicatorDefine(shown ? QsciScintilla::RoundBoxIndicator : QsciScintilla::HiddenIndicator, indicator);
}

int HelpWordMarker::documentLength() const
{
    return int(m_editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
}

int HelpWordMarker::find(const QByteArray &word, int from, int before) const
{
    const int len = word.size();
    const int end = std::min(documentLength(), before + len - 1);
    if (from < 0 || end - from < len)
        return -1;
    // A pointer into the document itself: no copy, and the gap moves only
    // when the range spans it.
    const auto *text = reinterpret_cast<const char *>(
        m_editor->SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(from),
                                long(end - from)));
    if (!text)
        return -1;
    const void *hit = ::memmem(text, size_t(end - from), word.constData(), size_t(len));
    return hit ? from + int(static_cast<const char *>(hit) - text) : -1;
}

void HelpWordMarker::remarkAll()
{
    const int length = documentLength();
    for (Word &word : m_words) {
        word.starts.clear();
        const int len = word.bytes.size();
        for (int pos = find(word.bytes, 0, length); pos >= 0; pos = find(word.bytes, pos + len, length))
            word.starts.push_back(pos);
    }
    repaint(0, length);
}

void HelpWordMarker::onModified(int position, int type, int length)
{
    if (!(type & (QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT)))
        return;
    const int inserted = (type & QsciScintillaBase::SC_MOD_INSERTTEXT) ? length : 0;
    const int deleted = (type & QsciScintillaBase::SC_MOD_DELETETEXT) ? length : 0;
    int lo = INT_MAX, hi = INT_MIN;
    for (Word &word : m_words)
        update(word, position, inserted, deleted, lo, hi);
    if (lo < hi)
        repaint(lo, hi);
}

void HelpWordMarker::update(Word &word, int position, int inserted, int deleted, int &lo, int &hi)
{
    std::vector<int> &old = word.starts; // still in the coordinates before the edit
    const int len = word.bytes.size();
    const int delta = inserted - deleted;

    // Marks that end before the edit stay as they are, and the search left
    // of the edit finds nothing new: it resumes after the last of them, but
    // no sooner than where an occurrence could reach into the edit.
    const auto keptEnd = std::upper_bound(old.begin(), old.end(), position - len);
    int from = std::max(0, position - len + 1);
    if (keptEnd != old.begin())
        from = std::max(from, *(keptEnd - 1) + len);
    const int editEnd = position + inserted; // new coordinates

    // Search on past the edit until a place where neither the new search nor
    // the old one is inside a mark: from there on the text and so the marks
    // are the old ones, moved by `delta`.
    std::vector<int> found;
    int pos = from;
    int resumeOld = 0; // old coordinates of that place
    for (;;) {
        const int atOld = std::max(pos, editEnd) - delta;
        auto after = std::lower_bound(old.begin(), old.end(), atOld);
        resumeOld = atOld;
        if (after != old.begin() && *(after - 1) + len > atOld)
            resumeOld = *(after - 1) + len;
        const int hit = find(word.bytes, pos, resumeOld + delta);
        if (hit < 0)
            break;
        found.push_back(hit);
        pos = hit + len;
    }

    const auto movedBegin = std::lower_bound(keptEnd, old.end(), resumeOld);
    const int firstMoved = int(keptEnd - old.begin()) + int(found.size());
    auto at = old.erase(keptEnd, movedBegin);
    old.insert(at, found.begin(), found.end());
    if (delta != 0) {
        for (auto it = old.begin() + firstMoved; it != old.end(); ++it)
            *it += delta;
    }
    lo = std::min(lo, from);
    hi = std::max(hi, resumeOld + delta);
}

void HelpWordMarker::repaint(int lo, int hi)
{
    lo = std::max(0, lo);
    hi = std::min(documentLength(), hi);
    if (hi <= lo)
        return;
    const long current = m_editor->SendScintilla(QsciScintillaBase::SCI_GETINDICATORCURRENT);
    const long value = m_editor->SendScintilla(QsciScintillaBase::SCI_GETINDICATORVALUE);
    m_editor->SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, indicator);
    m_editor->SendScintilla(QsciScintillaBase::SCI_SETINDICATORVALUE, 1);
    m_editor->SendScintilla(QsciScintillaBase::SCI_INDICATORCLEARRANGE, lo, hi - lo);
    for (const Word &word : m_words) {
        const int len = word.bytes.size();
        for (auto it = std::lower_bound(word.starts.begin(), word.starts.end(), lo - len + 1);
             it != word.starts.end() && *it < hi; ++it)
            m_editor->SendScintilla(QsciScintillaBase::SCI_INDICATORFILLRANGE, *it, len);
    }
    m_editor->SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, current);
    m_editor->SendScintilla(QsciScintillaBase::SCI_SETINDICATORVALUE, value);
}

QString HelpWordMarker::wordAt(int position) const
{
    // The marked starts at or before `position`, walked from the nearest
    // one backwards, word by word at once.
    const int n = int(m_words.size());
    std::vector<int> next(n); // per word: index of its candidate start, -1 when none
    for (int i = 0; i < n; ++i) {
        const auto &starts = m_words[i].starts;
        next[i] = int(std::upper_bound(starts.begin(), starts.end(), position) - starts.begin()) - 1;
    }
    for (;;) {
        int start = -1;
        for (int i = 0; i < n; ++i) {
            if (next[i] >= 0)
                start = std::max(start, m_words[i].starts[next[i]]);
        }
        // A mark further back than the longest word cannot reach the position.
        if (start < 0 || position - start >= m_longest)
            return QString();
        int owner = -1;
        for (int i = 0; i < n; ++i) {
            if (next[i] >= 0 && m_words[i].starts[next[i]] == start) {
                owner = i;
                --next[i];
            }
        }
        if (start + m_words[owner].bytes.size() > position)
            return m_words[owner].text;
    }
}

QMap<int, QString> HelpWordMarker::marks() const
{
    QMap<int, QString> out;
    for (const Word &word : m_words) {
        for (int start : word.starts)
            out[start] = word.text;
    }
    return out;
}
