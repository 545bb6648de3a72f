/*
 * Aligns two token lists by dynamic programming and reports the pairing with its score and
 * identity. Both needle and water fill a table from zeros with match_score and the gap penalty,
 * then walk back from a chosen cell, collecting positions last first. They hand those reversed
 * lists to finalize, which puts them in reading order and recounts the score from the pairs. No
 * state outlives a call.
 */
#include "Components/CheckError/alignment.h"

#include <algorithm>

namespace alignment {

int match_score(const AlignedToken &alpha, const AlignedToken &beta)
{
    // Must come before the gap test: two empty optionals compare equal, so a pair of gaps earns
    // the award here.
    if (alpha == beta)
        return match_award;
    if (isGap(alpha) || isGap(beta))
        return gap_penalty;
    return mismatch_penalty;
}

std::vector<std::vector<int>> zeros(std::pair<int, int> shape)
{
    std::vector<std::vector<int>> rows;
    // A negative count is clamped to 0, since the cast to size_t would otherwise ask for a huge
    // allocation.
    rows.reserve(static_cast<size_t>(std::max(shape.first, 0)));
    for (int i = 0; i < shape.first; ++i)
        rows.emplace_back(static_cast<size_t>(std::max(shape.second, 0)), 0);
    return rows;
}

Result finalize(AlignedList align1, AlignedList align2)
{
    std::reverse(align1.begin(), align1.end());
    std::reverse(align2.begin(), align2.end());
    // Also keeps the identity division below from dividing by zero.
    if (align1.empty())
        throw AlignmentError("nothing to align");
    int equal = 0;
    int score = 0;
    for (size_t k = 0; k < align1.size(); ++k) {
        const AlignedToken &a = align1[k];
        // A shorter align2 is read as if padded with gaps; entries beyond align1's length are not
        // counted.
        const AlignedToken b = k < align2.size() ? align2[k] : AlignedToken();
        if (a == b) {
            ++equal;
            score += match_score(a, b);
        } else if (!isGap(a) && !isGap(b)) {
            score += match_score(a, b);
        } else {
            score += gap_penalty;
        }
    }
    Result r;
    r.identity = static_cast<double>(equal) / static_cast<double>(align1.size());
    r.score = score;
    r.align1 = std::move(align1);
    r.align2 = std::move(align2);
    return r;
}

Result needle(const QStringList &seq1, const QStringList &seq2)
{
    const int m = seq1.size();
    const int n = seq2.size();
    // Cell [i][j] holds the best score for the first i tokens of seq1 and first j of seq2; the
    // extra row and column stand for empty prefixes.
    auto score = zeros({m + 1, n + 1});
    // Tokens facing an empty prefix are all gaps, so three of them cost -15.
    for (int i = 0; i <= m; ++i)
        score[i][0] = gap_penalty * i;
    for (int j = 0; j <= n; ++j)
        score[0][j] = gap_penalty * j;
    for (int i = 1; i <= m; ++i) {
        for (int j = 1; j <= n; ++j) {
            const int match = score[i - 1][j - 1] + match_score(seq1[i - 1], seq2[j - 1]);
            const int del = score[i - 1][j] + gap_penalty;
            const int ins = score[i][j - 1] + gap_penalty;
            score[i][j] = std::max({match, del, ins});
        }
    }

    AlignedList align1;
    AlignedList align2;
    int i = m;
    int j = n;
    // Each cell is the maximum of exactly these three sums, so one branch must hold. Scoring
    // changed in the fill but not here could leave no branch true and the loop endless. For x = 1
    // against x 1 the cells run 35, 15, 20: diagonal, gap in align2, diagonal.
    while (i > 0 && j > 0) {
        const int current = score[i][j];
        const int diagonal = score[i - 1][j - 1];
        const int up = score[i][j - 1];
        const int left = score[i - 1][j];
        if (current == diagonal + match_score(seq1[i - 1], seq2[j - 1])) {
            align1.emplace_back(seq1[i - 1]);
            align2.emplace_back(seq2[j - 1]);
            --i;
            --j;
        } else if (current == left + gap_penalty) {
            align1.emplace_back(seq1[i - 1]);
            align2.emplace_back(std::nullopt);
            --i;
        } else if (current == up + gap_penalty) {
            align1.emplace_back(std::nullopt);
            align2.emplace_back(seq2[j - 1]);
            --j;
        }
    }
    // At most one of these two loops runs, pairing the leftover start of one list with gaps.
    while (i > 0) {
        align1.emplace_back(seq1[i - 1]);
        align2.emplace_back(std::nullopt);
        --i;
    }
    while (j > 0) {
        align1.emplace_back(std::nullopt);
        align2.emplace_back(seq2[j - 1]);
        --j;
    }
    return finalize(std::move(align1), std::move(align2));
}

Result water(const QStringList &seq1, const QStringList &seq2)
{
    const int m = seq1.size();
    const int n = seq2.size();
    // The border stays zero, so a local alignment may begin at any token without paying for those
    // skipped.
    auto score = zeros({m + 1, n + 1});
    auto pointer = zeros({m + 1, n + 1});
    int maxScore = 0;
    int maxI = 0;
    int maxJ = 0;
    for (int i = 1; i <= m; ++i) {
        for (int j = 1; j <= n; ++j) {
            const int diagonal = score[i - 1][j - 1] + match_score(seq1[i - 1], seq2[j - 1]);
            const int up = score[i][j - 1] + gap_penalty;
            const int left = score[i - 1][j] + gap_penalty;
            score[i][j] = std::max({0, left, up, diagonal});
            // The last test that holds wins, so ties favour diagonal, then up, then left.
            if (score[i][j] == 0)
                pointer[i][j] = 0;
            if (score[i][j] == left)
                pointer[i][j] = 1;
            if (score[i][j] == up)
                pointer[i][j] = 2;
            if (score[i][j] == diagonal)
                pointer[i][j] = 3;
            // With >= the latest of equally good cells becomes the end point.
            if (score[i][j] >= maxScore) {
                maxI = i;
                maxJ = j;
                maxScore = score[i][j];
            }
        }
    }
    if (m == 0 || n == 0)
        throw AlignmentError("nothing to align");

    AlignedList align1;
    AlignedList align2;
    int i = maxI;
    int j = maxJ;
    // For a against b the only cell has pointer 0, so nothing is collected and finalize throws.
    while (i > 0 && j > 0 && pointer[i][j] != 0) {
        if (pointer[i][j] == 3) {
            align1.emplace_back(seq1[i - 1]);
            align2.emplace_back(seq2[j - 1]);
            --i;
            --j;
        } else if (pointer[i][j] == 2) {
            align1.emplace_back(std::nullopt);
            align2.emplace_back(seq2[j - 1]);
            --j;
        } else {
            align1.emplace_back(seq1[i - 1]);
            align2.emplace_back(std::nullopt);
            --i;
        }
    }
    return finalize(std::move(align1), std::move(align2));
}

} // namespace alignment
