#pragma once
// Position-by-position alignment of two token lists (global: needle, local:
// water) and how alike they are. The line-fix suggestion aligns the tokens
// of the learner's line with those of each candidate line and keeps the
// candidate whose score times identity is largest.
//
// A gap is std::nullopt, never a text: a real "-" token (a minus sign) is an
// ordinary token and is kept apart from the gaps.
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace alignment {

// One position of an aligned list: a token, or std::nullopt for a gap.
using AlignedToken = std::optional<QString>;
using AlignedList = std::vector<AlignedToken>;

inline bool isGap(const AlignedToken &t) { return !t.has_value(); }

constexpr int match_award = 20;
constexpr int mismatch_penalty = -5;
constexpr int gap_penalty = -5;

struct Result {
    double identity = 0.0; // fraction of equal positions, 0.0 to 1.0
    int score = 0;         // sum of the per-position scores
    AlignedList align1;    // seq1 with gaps, in reading order
    AlignedList align2;    // seq2 with gaps, in reading order
};

// The two sequences give nothing to align (both empty, or no local match).
class AlignmentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// match_award for equal entries (two gaps included), gap_penalty when one of
// them is a gap, mismatch_penalty otherwise. Tokens compare by exact text.
int match_score(const AlignedToken &alpha, const AlignedToken &beta);

// rows lists of columns zeros each.
std::vector<std::vector<int>> zeros(std::pair<int, int> shape);

// Needleman-Wunsch. Ties in the traceback: diagonal first, then a token of
// seq1 against a gap, then a token of seq2 against a gap. Throws
// AlignmentError when both sequences are empty.
Result needle(const QStringList &seq1, const QStringList &seq2);

// Reverses both lists (given last position first) into reading order and
// counts identity and score. Throws AlignmentError for empty lists.
Result finalize(AlignedList align1, AlignedList align2);

// Smith-Waterman with the same scores. Throws AlignmentError when no local
// alignment exists.
Result water(const QStringList &seq1, const QStringList &seq2);

} // namespace alignment
