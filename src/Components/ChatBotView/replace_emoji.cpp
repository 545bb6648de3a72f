/*
 * Turns typed emoticons into emoji, finds the name of an emoticon or icon, and tells whether a
 * text consists of emoticons alone. The constant tables are expanded into vectors on first use,
 * and the emoticon vector feeds a combined table headed by language codes. Replacement and the
 * emoticon-only test walk that table from top to bottom, each step working on what the earlier
 * ones left, so the order of entries decides the result. The name lookup compares the whole text
 * instead.
 */
#include "Components/ChatBotView/replace_emoji.h"

#include <cstdio>
#include <initializer_list>

namespace replace_emoji {

namespace {

// One run of keys with the same emoji. An emoji may head several groups, as 0x1F604 does again for
// ":>", because the order of the keys counts and not the grouping.
struct Group {
    char32_t emoji;
    const char *name;
    // The list refers to an array that it does not own. That array lasts as long as the entry here
    // because the table is brace-initialised at namespace scope.
    std::initializer_list<const char *> keys;
};

// A code point above U+FFFF takes two QChars: 0x1F604 becomes D83D DE04. Sizes and indexes of the
// result count those units, not emoji.
QString fromCodePoint(char32_t cp)
{
    return QString::fromUcs4(&cp, 1);
}

// Runs of consecutive entries that share one emoji, in table order. The order
// is part of the behaviour: an earlier key that is part of a later one wins
// (":)" turns ">:)" into ">" and an emoji before ">:)" is ever tried).
const Group kGroups[] = {
    {0x1F44B, "waving_hand", {"o/"}},
    {0x1F494, "broken_heart", {"</3"}},
    {0x1F497, "growing_heart", {"<3"}},
    {0x1F601, "beaming_face_with_smiling_eyes",
     {"8-D", "8D", ":-D", "=-3", "=-D", "=3", "=D", "B^D", "X-D", "XD", "x-D", "xD"}},
    {0x1F602, "face_with_tears_of_joy", {":')", ":'-)"}},
    {0x1F603, "grinning_face_with_big_eyes", {":-))"}},
    {0x1F604, "grinning_face_with_smiling_eyes",
     {"8)", ":)", ":-)", ":3", ":D", ":],", ":^)", ":c)", ":o)", ":}", ":\u3063)", "=)", "=]"}},
    {0x1F607, "smiling_face_with_halo", {"0:)", "0:-)", "0:-3", "0:3", "0;^)", "O:-)"}},
    {0x1F608, "smiling_face_with_horns", {"3:)", "3:-)", "}:)", "}:-)"}},
    {0x1F609, "winking_face", {"*)", "*-)", ":-,", ";)", ";-)", ";-],", ";D", ";],", ";^)"}},
    {0x1F610, "neutral_face", {":-|", ":|"}},
    {0x1F612, "unamused_face",
     {":(", ":-(", ":-<", ":-[", ":-c", ":<", ":[", ":c", ":{", ":\u3063C"}},
    {0x1F616, "confounded_face", {"%)", "%-)"}},
    {0x1F61C, "winking_face_with_tongue",
     {":-P", ":-b", ":-p", ":-\u00DE", ":-\u00FE", ":P", ":b", ":p", ":\u00DE", ":\u00FE", ";(",
      "=p", "X-P", "XP", "d:", "x-p", "xp"}},
    {0x1F620, "angry_face", {":-||", ":@"}},
    {0x1F621, "pouting_face", {":-.", ":-/", ":/", ":L", ":S", ":\\", "=/", "=L", "=\\"}},
    {0x1F622, "crying_face", {":'(", ":'-("}},
    {0x1F624, "face_with_steam_from_nose", {"^5", "^<_<", "o/\\o"}},
    {0x1F62B, "tired_face", {"|-O", "|;-)"}},
    {0x1F630, "anxious_face_with_sweat", {":###..", ":-###.."}},
    {0x1F631, "face_screaming_in_fear", {"D-':", "D8", "D:", "D:<", "D;", "D=", "DX", "v.v"}},
    {0x1F632, "astonished_face",
     {"8-0", ":-O", ":-o", ":O", ":o", "O-O", "O_O", "O_o", "o-o", "o_O", "o_o"}},
    {0x1F633, "flushed_face", {":$"}},
    {0x1F635, "knocked-out_face", {"#-)"}},
    {0x1F636, "face_without_mouth", {":#", ":&", ":-#", ":-&", ":-X", ":X"}},
    {0x1F63C, "cat_with_wry_smile", {":-J"}},
    {0x1F63D, "kissing_cat", {":*", ":^*"}},
    {0x1F645, "person_gesturing_NO", {"\u0CA0_\u0CA0"}},
    {0x1F646, "person_gesturing_OK", {"*\\0/*", "\\o/"}},
    {0x1F604, "grinning_face_with_smiling_eyes", {":>"}},
    {0x1F621, "pouting_face", {">.<"}},
    {0x1F620, "angry_face", {">:("}},
    {0x1F608, "smiling_face_with_horns", {">:)", ">:-)"}},
    {0x1F621, "pouting_face", {">:/"}},
    {0x1F632, "astonished_face", {">:O"}},
    {0x1F61C, "winking_face_with_tongue", {">:P"}},
    {0x1F612, "unamused_face", {">:["}},
    {0x1F621, "pouting_face", {">:\\"}},
    {0x1F608, "smiling_face_with_horns", {">;)"}},
    {0x1F624, "face_with_steam_from_nose", {">_>^"}},
};

// getEmojiText finds the name of an emoji character through this list alone, since the groups
// above are matched by their emoticons. An emoji that should have a name needs an entry here too.
const IconEntry kIcons[] = {
    {0x1F921, "clown_face"},
    {0x1F600, "grinning_face"},
    {0x1F601, "beaming_face_with_smiling_eyes"},
    {0x1F602, "face_with_tears_of_joy"},
    {0x1F923, "rolling_on_the_floor_laughing"},
    {0x1F603, "grinning_face_with_big_eyes"},
    {0x1F604, "grinning_face_with_smiling_eyes"},
    {0x1F605, "grinning_face_with_sweat"},
    {0x1F606, "grinning_squinting_face"},
    {0x1F609, "winking_face"},
    {0x1F60A, "smiling_face_with_smiling_eyes"},
    {0x1F60B, "face_savoring_food"},
    {0x1F60E, "smiling_face_with_sunglasses"},
    {0x1F60D, "smiling_face_with_heart-eyes"},
    {0x1F618, "face_blowing_a_kiss"},
    {0x1F617, "kissing_face"},
    {0x1F619, "kissing_face_with_smiling_eyes"},
    {0x1F61A, "kissing_face_with_closed_eyes"},
    {0x1F642, "slightly_smiling_face"},
    {0x1F917, "hugging_face"},
    {0x1F929, "star-struck"},
    {0x1F914, "thinking_face"},
    {0x1F928, "face_with_raised_eyebrow"},
    {0x1F610, "neutral_face"},
    {0x1F611, "expressionless_face"},
    {0x1F636, "face_without_mouth"},
    {0x1F644, "face_with_rolling_eyes"},
    {0x1F60F, "smirking_face"},
    {0x1F623, "persevering_face"},
    {0x1F625, "sad_but_relieved_face"},
    {0x1F62E, "face_with_open_mouth"},
    {0x1F910, "zipper-mouth_face"},
    {0x1F62F, "hushed_face"},
    {0x1F62A, "sleepy_face"},
    {0x1F62B, "tired_face"},
    {0x1F634, "sleeping_face"},
    {0x1F60C, "relieved_face"},
    {0x1F61B, "face_with_tongue"},
    {0x1F61C, "winking_face_with_tongue"},
    {0x1F61D, "squinting_face_with_tongue"},
    {0x1F924, "drooling_face"},
    {0x1F612, "unamused_face"},
    {0x1F613, "downcast_face_with_sweat"},
    {0x1F614, "pensive_face"},
    {0x1F615, "confused_face"},
    {0x1F643, "upside-down_face"},
    {0x1F911, "money-mouth_face"},
    {0x1F632, "astonished_face"},
    {0x1F641, "slightly_frowning_face"},
    {0x1F616, "confounded_face"},
    {0x1F61E, "disappointed_face"},
    {0x1F61F, "worried_face"},
    {0x1F624, "face_with_steam_from_nose"},
    {0x1F622, "crying_face"},
    {0x1F62D, "loudly_crying_face"},
    {0x1F626, "frowning_face_with_open_mouth"},
    {0x1F627, "anguished_face"},
    {0x1F628, "fearful_face"},
    {0x1F629, "weary_face"},
    {0x1F92F, "exploding_head"},
    {0x1F62C, "grimacing_face"},
    {0x1F630, "anxious_face_with_sweat"},
    {0x1F631, "face_screaming_in_fear"},
    {0x1F633, "flushed_face"},
    {0x1F92A, "zany_face"},
    {0x1F635, "knocked-out_face"},
    {0x1F621, "pouting_face"},
    {0x1F620, "angry_face"},
    {0x1F92C, "face_with_symbols_on_mouth"},
    {0x1F637, "face_with_medical_mask"},
    {0x1F912, "face_with_thermometer"},
    {0x1F915, "face_with_head-bandage"},
    {0x1F922, "nauseated_face"},
    {0x1F92E, "face_vomiting"},
    {0x1F927, "sneezing_face"},
    {0x1F607, "smiling_face_with_halo"},
    {0x1F920, "cowboy_hat_face"},
    {0x1F925, "lying_face"},
    {0x1F92B, "shushing_face"},
    {0x1F92D, "face_with_hand_over_mouth"},
    {0x1F9D0, "face_with_monocle"},
    {0x1F913, "nerd_face"},
};

// These are matched as plain substrings in lower case, so "en" is also found inside "ben".
const char *const kLanguageCodes[] = {"en", "es", "pt", "it", "fr", "de"};

// Removes the ordinary space U+0020 and nothing else; tabs and line breaks stay and count as text.
QString withoutBlanks(const QString &text)
{
    QString s = text;
    s.remove(QLatin1Char(' '));
    return s;
}

// A language code found in a text says nothing but an empty line.
void languageCodeSeen()
{
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

} // namespace

// Flattens the groups to one entry a key and keeps both the order of the groups and that of the
// keys inside them, on which replacement depends. Keys are read as UTF-8 because some hold letters
// outside ASCII, such as U+00DE; the names are plain ASCII.
const std::vector<EmoticonEntry> &translation_emoticons()
{
    static const std::vector<EmoticonEntry> table = [] {
        std::vector<EmoticonEntry> t;
        for (const Group &g : kGroups)
            for (const char *key : g.keys)
                t.push_back({QString::fromUtf8(key), g.emoji, QString::fromLatin1(g.name)});
        return t;
    }();
    return table;
}

const std::vector<IconEntry> &onlyIcon()
{
    static const std::vector<IconEntry> table(std::begin(kIcons), std::end(kIcons));
    return table;
}

// Six language entries come first, then every emoticon in table order. A language entry has an
// empty emoji, so isLanguage must be tested before the emoji is used: replacing with it would
// delete the code from the text.
const std::vector<TotalEntry> &translation_total()
{
    static const std::vector<TotalEntry> table = [] {
        std::vector<TotalEntry> t;
        for (const char *code : kLanguageCodes)
            t.push_back({QString::fromLatin1(code), true, QString()});
        for (const EmoticonEntry &e : translation_emoticons())
            t.push_back({e.emoticon, false, fromCodePoint(e.emoji)});
        return t;
    }();
    return table;
}

// Applies the entries one after another to the same text. ":-))" becomes the single emoji 0x1F603
// because its key stands before ":-)", which would have left a ")" behind.
QString replaceToEmoji(const QString &text)
{
    QString out = text;
    for (const TotalEntry &e : translation_total()) {
        // Asks the text as changed so far, so an emoticon broken up by an earlier key is no longer
        // found. Inserted emoji are surrogate pairs, which no key contains, so they are not
        // matched again. A language code prints one empty line however often it occurs.
        if (!out.contains(e.key))
            continue;
        if (e.isLanguage)
            languageCodeSeen();
        else
            out.replace(e.key, e.emoji);
    }
    return out;
}

// The whole text without its spaces must equal one entry: "; )" gives "winking_face", while ";)
// ;)" gives nullopt. Emoticons are tried before icons.
std::optional<QString> getEmojiText(const QString &textOrIcon)
{
    const QString s = withoutBlanks(textOrIcon);
    for (const EmoticonEntry &e : translation_emoticons())
        if (e.emoticon == s)
            return e.name;
    // The icon is compared as text, so an emoji followed by a variation selector is a different
    // string and is not found.
    for (const IconEntry &e : onlyIcon())
        if (fromCodePoint(e.emoji) == s)
            return e.name;
    return std::nullopt;
}

// Removes every emoticon key and sees whether anything is left. An empty text, or one of spaces,
// gives true. The keys are the typed emoticons, not the characters of kIcons.
bool areAllEmojis(const QString &text)
{
    QString rest = withoutBlanks(text);
    // Removal can bring the rest together into a new key: ":<3)" loses "<3" first, and the ":)"
    // left over goes when its later entry is reached, so the answer is true.
    for (const TotalEntry &e : translation_total()) {
        if (!rest.contains(e.key))
            continue;
        // A language code is reported but stays in the text, so a text holding "en" cannot come
        // out empty through this entry.
        if (e.isLanguage)
            languageCodeSeen();
        else
            rest.remove(e.key);
    }
    return rest.isEmpty();
}

} // namespace replace_emoji
