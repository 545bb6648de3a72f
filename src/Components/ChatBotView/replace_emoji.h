#pragma once
// Text emoticons such as ":)" shown as emoji, messages made only of emoticons
// recognised, and a lone emoticon or face emoji named in English so that the
// pattern responder can answer it.
//
// Entry points used by the chat-bot panel:
//   replaceToEmoji(text)  - the learner's and the error help's balloon texts;
//   areAllEmojis(text)    - used by Messages::LoadMessage for the emoticon echo;
//   getEmojiText(text)    - used by the pattern responder.
#include <QString>
#include <optional>
#include <vector>

namespace replace_emoji {

struct EmoticonEntry {
    QString emoticon; // the key, every character of it
    char32_t emoji;   // one code point
    QString name;     // the English emoji name
};

// The 146 emoticons in the order in which they are applied.
const std::vector<EmoticonEntry> &translation_emoticons();

struct IconEntry {
    char32_t emoji;
    QString name;
};
// The 82 face emoji with their names.
const std::vector<IconEntry> &onlyIcon();

// The combined table: the six language codes "en", "es", "pt", "it", "fr",
// "de" first (they replace nothing; a text holding one makes an empty line on
// standard output), then the 146 emoticons. `isLanguage` marks the codes.
struct TotalEntry {
    QString key;
    bool isLanguage;
    QString emoji; // empty for a language code
};
const std::vector<TotalEntry> &translation_total();

// Every emoticon of the combined table that occurs in `text`, in table order,
// replaced at every occurrence by its emoji.
QString replaceToEmoji(const QString &text);

// The emoji name when `textOrIcon`, its blanks removed, is exactly one
// emoticon or one face emoji of the tables; none otherwise.
std::optional<QString> getEmojiText(const QString &textOrIcon);

// True when `text` is made only of emoticons of the combined table and
// blanks (the empty text included).
bool areAllEmojis(const QString &text);

} // namespace replace_emoji
