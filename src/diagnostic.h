#pragma once
// The error record of the whole program. The type checker writes it, a failed
// run becomes one, and the error console, the error-output database, the
// action log and the chat-bot panel read it. It stays the JSON object it was
// parsed from: readers index it by key, unknown keys travel along untouched.
//
//   file      text: full path of the file
//   severity  text: "error", "warning", or "runtime error" for a failed run
//   message   text, may hold line breaks
//   range     {"start": {"line", "character"}, "end": {...}}, zero-based
//   rule      text, optional
#include <QString>
#include <nlohmann/json.hpp>

using Diagnostic = nlohmann::ordered_json;     // one JSON object
using DiagnosticList = nlohmann::ordered_json; // a JSON array of Diagnostic

namespace diagnostic {

inline QString text(const Diagnostic &d, const char *key)
{
    const auto it = d.find(key);
    if (it == d.end() || !it->is_string())
        return QString();
    return QString::fromStdString(it->get<std::string>());
}

// range.<which>.<field>; 0 when the record has no such value (a checker
// record whose range is empty comes without one).
inline int rangeValue(const Diagnostic &d, const char *which, const char *field)
{
    const auto r = d.find("range");
    if (r == d.end() || !r->is_object())
        return 0;
    const auto w = r->find(which);
    if (w == r->end() || !w->is_object())
        return 0;
    const auto f = w->find(field);
    if (f == w->end() || !f->is_number_integer())
        return 0;
    return f->get<int>();
}

inline int startLine(const Diagnostic &d) { return rangeValue(d, "start", "line"); }
inline int startCharacter(const Diagnostic &d) { return rangeValue(d, "start", "character"); }
inline int endLine(const Diagnostic &d) { return rangeValue(d, "end", "line"); }
inline int endCharacter(const Diagnostic &d) { return rangeValue(d, "end", "character"); }

// Gives a record without "range" the range line 0, character 0, so every
// later reader finds one.
inline void ensureRange(Diagnostic &d)
{
    if (!d.contains("range") || !d["range"].is_object())
        d["range"] = {{"start", {{"line", 0}, {"character", 0}}}, {"end", {{"line", 0}, {"character", 0}}}};
}

} // namespace diagnostic
