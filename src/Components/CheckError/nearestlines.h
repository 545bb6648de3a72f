#pragma once
// The text side of the line-fix suggestion: Ratcliff/Obershelp similarity
// counted in code points, the five dataset lines nearest to a comparison
// line, and reading dataset files as the interpreter's text mode reads them.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace checkerror {

// QString <-> code points. A lone surrogate stays one code point of its own.
std::u32string toCodePoints(const QString &text);
QString fromCodePoints(const std::u32string &text);

// UTF-8 with undecodable bytes dropped (errors="ignore"), and "\r\n" and a
// lone "\r" turned into "\n" (universal newlines).
std::u32string decodeDatasetText(const QByteArray &bytes);
// The same into `out` (emptied first), so that one buffer serves many files.
void decodeDatasetText(const char *bytes, size_t size, std::u32string &out);

// Calls f(begin, length) for each line of decoded text, its "\n" included
// (the last line may have none; an empty tail is no line).
template <typename F>
void forEachLine(const std::u32string &text, F &&f)
{
    size_t start = 0;
    while (start < text.size()) {
        const size_t nl = text.find(U'\n', start);
        const size_t end = nl == std::u32string::npos ? text.size() : nl + 1;
        f(text.data() + start, end - start);
        start = end;
    }
}

// A similarity 2*M / (|a| + |b|) kept as a fraction so that equal distances
// compare equal. Two empty texts have similarity 1 (distance 0).
struct Similarity {
    std::int64_t twiceMatched = 0;
    std::int64_t totalLength = 1;
    double distance() const { return 1.0 - double(twiceMatched) / double(totalLength); }
};
// a is more similar than b (a's distance is smaller).
bool moreSimilar(const Similarity &a, const Similarity &b);
bool sameSimilarity(const Similarity &a, const Similarity &b);

// Ratcliff/Obershelp against one fixed comparison line b. The number of
// matched characters M: take a longest common piece of a and b (of several,
// the earliest in a, then the earliest in b), then do the same on the parts
// left of it and on the parts right of it. No junk heuristic.
class RatcliffMatcher {
public:
    explicit RatcliffMatcher(std::u32string b);

    const std::u32string &comparison() const { return m_b; }
    int matchedCharacters(const char32_t *a, size_t la);
    Similarity similarity(const char32_t *a, size_t la);
    // Cheap upper bounds of matchedCharacters: the shorter length, and the
    // characters both texts hold, counted with repetition.
    int lengthBound(size_t la) const;
    int histogramBound(const char32_t *a, size_t la);

private:
    struct Match {
        int i;
        int j;
        int size;
    };
    Match longestMatch(const char32_t *a, int alo, int ahi, int blo, int bhi);
    std::pair<const int *, const int *> positionsOf(char32_t c) const;

    std::u32string m_b;
    // positions of every character in b, grouped by character
    std::vector<int> m_asciiStart; // 129 offsets into m_positions
    std::vector<int> m_positions;
    struct Wide {
        char32_t c;
        int begin;
        int end;
    };
    std::vector<Wide> m_wide; // non-ASCII characters of b, sorted
    std::vector<int> m_asciiCount;

    // rows of the longest-match table, told apart by stamps
    std::vector<int> m_prevLen, m_curLen;
    std::vector<std::uint64_t> m_prevStamp, m_curStamp;
    std::uint64_t m_stamp = 1;
    std::vector<std::uint64_t> m_useStamp; // per ASCII char and per wide slot
    std::vector<int> m_used;
    std::uint64_t m_lineStamp = 1;
    struct Range {
        int alo, ahi, blo, bhi;
    };
    std::vector<Range> m_stack;
};

struct Neighbour {
    Similarity similarity;
    std::u32string line; // as read, with its "\n"
};

// Keeps the k nearest lines seen so far: smallest distance first, equal
// distances in code-point order of the line text, a line seen twice counted
// twice. Lines whose cheap bound cannot reach the current k-th are skipped;
// a bound equal to it is still computed, as text order may decide.
class NearestLines {
public:
    explicit NearestLines(const std::u32string &comparison, int k = 5);

    void add(const char32_t *line, size_t length);
    const std::vector<Neighbour> &nearest() const { return m_best; }
    std::int64_t lineCount() const { return m_lines; }
    std::int64_t computedCount() const { return m_computed; }

private:
    bool before(const Similarity &s, const char32_t *line, size_t length, const Neighbour &n) const;

    RatcliffMatcher m_matcher;
    int m_k;
    std::vector<Neighbour> m_best;
    std::int64_t m_lines = 0;
    std::int64_t m_computed = 0;
};

// The same ranking the plain way (every distance computed, everything
// sorted); for tests and the benchmark.
std::vector<Neighbour> nearestByFullSort(const std::u32string &comparison,
                                         const std::vector<std::u32string> &lines, int k = 5);

} // namespace checkerror
