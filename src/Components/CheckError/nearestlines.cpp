/*
 * Finds the lines nearest to one comparison line, and turns raw bytes or QString text into the
 * code points that this comparison works on. RatcliffMatcher indexes the comparison line once,
 * when it is built, and then measures one candidate after another against that index.
 * NearestLines::add feeds it candidates: two cheap upper bounds come first, then the full match,
 * then insertion into a short sorted list. The matcher reuses its tables between calls and tells
 * old entries from new ones by rising stamps, so one object cannot serve two calls at the same
 * time.
 */
#include "Components/CheckError/nearestlines.h"

#include <algorithm>
#include <string_view>

namespace checkerror {

std::u32string toCodePoints(const QString &text)
{
    std::u32string out;
    out.reserve(static_cast<size_t>(text.size()));
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const char16_t u = text.at(i).unicode();
        // The bound on i + 1 lets a high surrogate at the very end fall through and be kept as it
        // is. A proper pair merges into one code point: D83D DE00 becomes 0x1F600, and the extra
        // ++i steps over its second half.
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            out += static_cast<char32_t>(QChar::surrogateToUcs4(u, text.at(i + 1).unicode()));
            ++i;
        } else {
            out += static_cast<char32_t>(u);
        }
    }
    return out;
}

QString fromCodePoints(const std::u32string &text)
{
    QString out;
    out.reserve(static_cast<int>(text.size()));
    for (char32_t c : text) {
        // Lone surrogates lie below 0x10000 and take the other branch unchanged, so text from
        // toCodePoints converts back to the same QString.
        if (c >= 0x10000 && c <= 0x10FFFF) {
            out += QChar(QChar::highSurrogate(c));
            out += QChar(QChar::lowSurrogate(c));
        } else {
            out += QChar(static_cast<ushort>(c));
        }
    }
    return out;
}

std::u32string decodeDatasetText(const QByteArray &bytes)
{
    std::u32string out;
    decodeDatasetText(bytes.constData(), static_cast<size_t>(bytes.size()), out);
    return out;
}

void decodeDatasetText(const char *bytes, size_t size, std::u32string &out)
{
    out.clear();
    // A byte yields at most one code point, so this reservation is enough for the whole input.
    out.reserve(size);
    const auto *s = reinterpret_cast<const unsigned char *>(bytes);
    const size_t n = size;
    bool pendingCr = false;
    // A "\r" is held back until the next character shows whether it belongs to a "\r\n". For
    // "\r\r\n" the second "\r" releases one "\n" and is held in turn, and the "\n" then completes
    // it, which gives two line ends. Dropped bytes do not pass through here, so they do not
    // separate a "\r" from its "\n".
    auto put = [&](char32_t c) {
        if (pendingCr) {
            pendingCr = false;
            out += U'\n';
            if (c == U'\n')
                return;
        }
        if (c == U'\r')
            pendingCr = true;
        else
            out += c;
    };
    size_t i = 0;
    while (i < n) {
        const unsigned char b0 = s[i];
        if (b0 < 0x80) {
            // Plain ASCII skips put() as long as no "\r" is waiting; otherwise the waiting line
            // end has to be written first.
            if (b0 != '\r' && !pendingCr) {
                out += char32_t(b0);
            } else {
                put(b0);
            }
            ++i;
            continue;
        }
        int len = 0;
        // Allowed range of the second byte. It is narrowed after E0 and F0 to refuse overlong
        // forms, after ED to refuse surrogates, and after F4 to refuse values above 0x10FFFF.
        unsigned char lo = 0x80;
        unsigned char hi = 0xBF;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            len = 2;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            len = 3;
            if (b0 == 0xE0)
                lo = 0xA0;
            else if (b0 == 0xED)
                hi = 0x9F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            len = 4;
            if (b0 == 0xF0)
                lo = 0x90;
            else if (b0 == 0xF4)
                hi = 0x8F;
        } else {
            ++i; // never starts a character: dropped
            continue;
        }
        // Keeps the payload bits of the lead byte: five, four or three for lengths 2, 3 and 4. E2
        // 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
        char32_t c = b0 & (0xFF >> (len + 1));
        size_t k = 1;
        for (; k < size_t(len); ++k) {
            if (i + k >= n)
                break;
            const unsigned char b = s[i + k];
            const unsigned char low = k == 1 ? lo : 0x80;
            const unsigned char high = k == 1 ? hi : 0xBF;
            if (b < low || b > high)
                break;
            c = (c << 6) | (b & 0x3F);
        }
        // k is at least 1, so the loop advances even on a broken sequence. For E2 82 41 it stops
        // at k = 2, and 41 is then read afresh as "A".
        if (k == size_t(len))
            put(c);
        // an invalid or cut-off sequence is dropped up to the byte that broke it
        i += k;
    }
    if (pendingCr)
        out += U'\n';
}

bool moreSimilar(const Similarity &a, const Similarity &b)
{
    // Cross-multiplying compares the fractions without rounding: 2/3 and 4/6 both give 12. It
    // needs positive total lengths, which similarity() ensures.
    return a.twiceMatched * b.totalLength > b.twiceMatched * a.totalLength;
}

bool sameSimilarity(const Similarity &a, const Similarity &b)
{
    return a.twiceMatched * b.totalLength == b.twiceMatched * a.totalLength;
}

// Groups the positions of b by character: a counting sort for ASCII, a real sort for the rest. For
// "aba" the starts are 0 for "a" and 2 for "b", and m_positions becomes 0, 2, 1.
RatcliffMatcher::RatcliffMatcher(std::u32string b) : m_b(std::move(b))
{
    const int lb = static_cast<int>(m_b.size());
    m_asciiCount.assign(128, 0);
    std::vector<std::pair<char32_t, int>> wide;
    for (int j = 0; j < lb; ++j) {
        const char32_t c = m_b[static_cast<size_t>(j)];
        if (c < 128)
            ++m_asciiCount[c];
        else
            wide.emplace_back(c, j);
    }
    m_asciiStart.assign(129, 0);
    for (int c = 0; c < 128; ++c)
        m_asciiStart[c + 1] = m_asciiStart[c] + m_asciiCount[c];
    m_positions.assign(static_cast<size_t>(lb), 0);
    // A moving copy of the group starts. Walking j upwards keeps each group ascending, which
    // longestMatch relies on when it stops at the first position past its range.
    std::vector<int> fill(m_asciiStart.begin(), m_asciiStart.end() - 1);
    for (int j = 0; j < lb; ++j) {
        const char32_t c = m_b[static_cast<size_t>(j)];
        if (c < 128)
            m_positions[static_cast<size_t>(fill[c]++)] = j;
    }
    // Pairs sort by character and then by position, so these groups are ascending too.
    std::sort(wide.begin(), wide.end());
    int at = m_asciiStart[128];
    for (size_t w = 0; w < wide.size();) {
        size_t e = w;
        const int begin = at;
        while (e < wide.size() && wide[e].first == wide[w].first)
            m_positions[static_cast<size_t>(at++)] = wide[e++].second;
        m_wide.push_back({wide[w].first, begin, at});
        w = e;
    }
    // One element more than b has, because the entry for b[j] is stored at j + 1. The stamps start
    // at 0 and the counters at 1, so no entry looks filled at first.
    m_prevLen.assign(static_cast<size_t>(lb) + 1, 0);
    m_curLen.assign(static_cast<size_t>(lb) + 1, 0);
    m_prevStamp.assign(static_cast<size_t>(lb) + 1, 0);
    m_curStamp.assign(static_cast<size_t>(lb) + 1, 0);
    m_useStamp.assign(128 + m_wide.size(), 0);
    m_used.assign(128 + m_wide.size(), 0);
}

// Returns a half-open range, empty when c does not occur in b.
std::pair<const int *, const int *> RatcliffMatcher::positionsOf(char32_t c) const
{
    const int *base = m_positions.data();
    if (c < 128)
        return {base + m_asciiStart[c], base + m_asciiStart[c + 1]};
    const auto it = std::lower_bound(m_wide.begin(), m_wide.end(), c,
                                     [](const Wide &w, char32_t x) { return w.c < x; });
    if (it == m_wide.end() || it->c != c)
        return {base, base};
    return {base + it->begin, base + it->end};
}

int RatcliffMatcher::lengthBound(size_t la) const
{
    return static_cast<int>(std::min(la, m_b.size()));
}

// Adds up, per character, the smaller of its counts in both texts. For "aab" against "abb" that is
// one "a" and one "b", so 2. No match can use more, whatever the order of the characters.
int RatcliffMatcher::histogramBound(const char32_t *a, size_t la)
{
    ++m_lineStamp;
    int common = 0;
    for (size_t i = 0; i < la; ++i) {
        const char32_t c = a[i];
        size_t slot;
        int available;
        if (c < 128) {
            slot = c;
            available = m_asciiCount[c];
        } else {
            const auto it = std::lower_bound(m_wide.begin(), m_wide.end(), c,
                                             [](const Wide &w, char32_t x) { return w.c < x; });
            if (it == m_wide.end() || it->c != c)
                continue;
            slot = 128 + static_cast<size_t>(it - m_wide.begin());
            available = it->end - it->begin;
        }
        if (available == 0)
            continue;
        // A counter is reset when the current line first touches it, which saves clearing the
        // whole array for each line.
        if (m_useStamp[slot] != m_lineStamp) {
            m_useStamp[slot] = m_lineStamp;
            m_used[slot] = 0;
        }
        if (m_used[slot] < available) {
            ++m_used[slot];
            ++common;
        }
    }
    return common;
}

// Goes through a row by row, extending common pieces along the diagonal, and visits just those
// positions of b that hold a[i]. Size 0 means that the ranges share no character.
RatcliffMatcher::Match RatcliffMatcher::longestMatch(const char32_t *a, int alo, int ahi, int blo, int bhi)
{
    Match best{alo, blo, 0};
    // this stamp marks no row, so the first row sees an empty previous row
    ++m_stamp;
    for (int i = alo; i < ahi; ++i) {
        const std::uint64_t prev = m_stamp;
        // Each row gets a fresh stamp, so entries left by earlier rows, ranges or lines are
        // ignored without being erased.
        const std::uint64_t cur = ++m_stamp;
        const auto range = positionsOf(a[i]);
        for (const int *p = range.first; p != range.second; ++p) {
            const int j = *p;
            if (j < blo)
                continue;
            if (j >= bhi)
                break;
            // index j + 1 holds the length of the common piece ending at b[j]
            const int k = (m_prevStamp[static_cast<size_t>(j)] == prev ? m_prevLen[static_cast<size_t>(j)] : 0) + 1;
            // With "abx" against "xab", "a" stores 1 at index 2; "b" at j = 2 reads it, gets k =
            // 2, and the piece starts at i = 0, j = 1. The strict comparison below keeps the
            // earliest of equally long pieces.
            m_curLen[static_cast<size_t>(j) + 1] = k;
            m_curStamp[static_cast<size_t>(j) + 1] = cur;
            if (k > best.size)
                best = {i - k + 1, j - k + 1, k};
        }
        std::swap(m_prevLen, m_curLen);
        std::swap(m_prevStamp, m_curStamp);
    }
    return best;
}

// An explicit stack replaces recursion; the order of the parts does not matter, as their sizes are
// just added. "abcd" against "bcxd" first matches "bc", has nothing to its left in b, then finds
// "d" on the right: 3 in all.
int RatcliffMatcher::matchedCharacters(const char32_t *a, size_t la)
{
    int matched = 0;
    m_stack.clear();
    m_stack.push_back({0, static_cast<int>(la), 0, static_cast<int>(m_b.size())});
    while (!m_stack.empty()) {
        const Range r = m_stack.back();
        m_stack.pop_back();
        const Match m = longestMatch(a, r.alo, r.ahi, r.blo, r.bhi);
        if (m.size == 0)
            continue;
        matched += m.size;
        if (r.alo < m.i && r.blo < m.j)
            m_stack.push_back({r.alo, m.i, r.blo, m.j});
        if (m.i + m.size < r.ahi && m.j + m.size < r.bhi)
            m_stack.push_back({m.i + m.size, r.ahi, m.j + m.size, r.bhi});
    }
    return matched;
}

Similarity RatcliffMatcher::similarity(const char32_t *a, size_t la)
{
    // Two empty texts would give a zero denominator, and cross-multiplication would then call them
    // equal to anything.
    const std::int64_t total = static_cast<std::int64_t>(la + m_b.size());
    if (total == 0)
        return {1, 1};
    return {2 * static_cast<std::int64_t>(matchedCharacters(a, la)), total};
}

NearestLines::NearestLines(const std::u32string &comparison, int k) : m_matcher(comparison), m_k(k) {}

// Returns false for an equal similarity with identical text, so a repeated line goes behind its
// first copy.
bool NearestLines::before(const Similarity &s, const char32_t *line, size_t length, const Neighbour &n) const
{
    if (moreSimilar(s, n.similarity))
        return true;
    if (!sameSimilarity(s, n.similarity))
        return false;
    return std::u32string_view(line, length) < std::u32string_view(n.line);
}

void NearestLines::add(const char32_t *line, size_t length)
{
    ++m_lines;
    if (m_k <= 0)
        return;
    const std::int64_t total = static_cast<std::int64_t>(length + m_matcher.comparison().size());
    // The bounds help only once the list is full. With a comparison of 10 and a line of 30
    // characters the first bound is 20/40, which cannot beat a worst entry of 12/20, so no table
    // is built. Two empty texts are left out because similarity() treats them specially.
    if (static_cast<int>(m_best.size()) == m_k && total > 0) {
        const Similarity &worst = m_best.back().similarity;
        Similarity bound{2 * static_cast<std::int64_t>(m_matcher.lengthBound(length)), total};
        if (moreSimilar(worst, bound))
            return;
        bound.twiceMatched = 2 * static_cast<std::int64_t>(m_matcher.histogramBound(line, length));
        if (moreSimilar(worst, bound))
            return;
    }
    const Similarity s = m_matcher.similarity(line, length);
    ++m_computed;
    if (static_cast<int>(m_best.size()) == m_k && !before(s, line, length, m_best.back()))
        return;
    // Searches from the back for the first entry that must stay ahead of the new line.
    size_t at = m_best.size();
    while (at > 0 && before(s, line, length, m_best[at - 1]))
        --at;
    // The text is copied, so the caller may reuse its buffer after the call.
    m_best.insert(m_best.begin() + static_cast<std::ptrdiff_t>(at), Neighbour{s, std::u32string(line, length)});
    if (static_cast<int>(m_best.size()) > m_k)
        m_best.pop_back();
}

std::vector<Neighbour> nearestByFullSort(const std::u32string &comparison,
                                         const std::vector<std::u32string> &lines, int k)
{
    RatcliffMatcher matcher(comparison);
    std::vector<Neighbour> all;
    all.reserve(lines.size());
    for (const auto &line : lines)
        all.push_back({matcher.similarity(line.data(), line.size()), line});
    std::stable_sort(all.begin(), all.end(), [](const Neighbour &x, const Neighbour &y) {
        if (moreSimilar(x.similarity, y.similarity))
            return true;
        if (!sameSimilarity(x.similarity, y.similarity))
            return false;
        return x.line < y.line;
    });
    // A negative k is raised to 0 here, so it yields an empty result.
    if (static_cast<int>(all.size()) > k)
        all.resize(static_cast<size_t>(std::max(k, 0)));
    return all;
}

} // namespace checkerror
