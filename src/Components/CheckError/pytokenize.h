#pragma once
// A tokenizer for Python source that gives exactly the tokens of the
// interpreter's standard-library module `tokenize` (Python 3.9 rules, Unicode
// 13 for names), error tokens included. The line-fix suggestion cuts single
// code lines with it; the editor never starts an interpreter for this.
//
// The input is text (code points). It is treated as `tokenize.tokenize`
// treats the UTF-8 bytes of that text read through an in-memory stream: a
// leading byte-order mark is dropped, a coding comment in the first two lines
// chooses how the lines are read, lines end at "\n".
#include <stdexcept>
#include <string>
#include <vector>

namespace checkerror {

enum class PyTokenType {
    ENDMARKER,
    NAME,
    NUMBER,
    STRING,
    NEWLINE,
    INDENT,
    DEDENT,
    OP,
    COMMENT,
    NL,
    ERRORTOKEN,
    ENCODING,
};

// The type's name as the standard library spells it ("NAME", "OP", ...).
const char *pyTokenTypeName(PyTokenType type);

struct PyToken {
    PyTokenType type;
    std::u32string text;
};

// The tokenizer refused the source. The message is the one Python gives
// ("EOF in multi-line string", "EOF in multi-line statement",
// "unknown encoding: latin-9x", ...).
class TokenizeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// All tokens of `source`, the leading ENCODING token first and ENDMARKER
// last. Throws TokenizeError where Python raises.
//
// One corner is not followed: under a coding comment that names a codec
// other than UTF-8, Latin-1 or ASCII, only pure-ASCII source is read (as that
// codec reads it); other source throws TokenizeError.
std::vector<PyToken> pyTokenize(const std::u32string &source);

// Python's str.isspace() for one code point.
bool pyIsSpace(char32_t c);

} // namespace checkerror
