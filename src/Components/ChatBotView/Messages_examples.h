#pragma once
// The example questions of the dialogue database (table DialogExamples): for
// each lesson, messages that learners type when that lesson is the answer
// they need, and for the chat and feeling replies, the messages that want
// one of them. A learner's sentence is compared with every example by the
// letter sequences of its words, so that the endings Turkish adds to a word
// ("kaydedemiyom", "kaydetmek"), a word typed without Turkish letters and a
// small typo still share most of what they are made of, and the sentence as
// a whole decides, not one word of it.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace Messages {

// The words of a text as the examples compare them: runs of letters and
// digits, lower-cased with the Turkish letters folded (as
// foldTurkishLetters), and runs of the signs # % = * / + - < > !; the suffix
// after an apostrophe and the function words of `stop` (folded) left out.
QStringList exampleWords(const QString &text, const QSet<QString> &stop);

// What an example asks for: a dialogue (dialogId > 0), or a kind of reply
// without one ("sohbet", "duygu").
struct ExampleTopic {
    qlonglong dialogId = 0;
    QString kind;
};

class ExampleIndex {
public:
    struct Row {
        qlonglong dialogId; // 0 for a kind
        QString kind;       // empty for a dialogue
        QString text;
    };
    // A topic and how alike its closest examples are to the sentence, 0 to 1.
    struct Ranked {
        int topic;
        double similarity;
    };

    ExampleIndex() = default;
    // `general`: the general words (table GeneralWords), which say little
    // of what a sentence asks and weigh less; `stop`: the function words,
    // left out. Reads nothing else, so it may run on any thread.
    ExampleIndex(const std::vector<Row> &rows, const QStringList &general, const QStringList &stop = {});

    bool isEmpty() const { return m_exampleTopic.empty(); }
    const ExampleTopic &topic(int i) const { return m_topics[size_t(i)]; }
    // The function words, folded, as exampleWords leaves them out.
    const QSet<QString> &stopWords() const { return m_stop; }
    // The topic of a dialogue, or -1 when no example asks for it.
    int topicOfDialog(qlonglong id) const { return m_dialogTopic.value(id, -1); }

    // Every topic with an example that shares something with the sentence,
    // the most alike first.
    std::vector<Ranked> rank(const QString &sentence) const { return rankWords(exampleWords(sentence, m_stop)); }
    // The same for a sentence's words as exampleWords gives them.
    std::vector<Ranked> rankWords(const QStringList &words) const;

private:
    std::vector<ExampleTopic> m_topics;
    QHash<qlonglong, int> m_dialogTopic;
    QHash<QString, int> m_kindTopic;
    // The features of a text's words, by key, each key once, ascending:
    // see features() in the source.
    std::vector<std::pair<quint64, float>> features(const QStringList &words) const;

    std::vector<int> m_exampleTopic;
    QSet<QString> m_general;
    QSet<QString> m_stop; // the function words, folded
    std::vector<quint64> m_keys; // every feature of the examples, ascending
    std::vector<float> m_idf;    // by feature
    // For each feature, the examples that have it and its weight in each:
    // those of feature i at m_postings[m_starts[i]] to m_postings[m_starts[i + 1]].
    std::vector<int> m_starts;
    std::vector<std::pair<int, float>> m_postings;

};

// How the examples and the keywords decide together. The topic whose
// examples are closest answers when it is at least `least` alike and ahead
// of the next topic by `lead`, unless the keywords chose a lesson that is
// at least `keepLeast` alike and behind it by less than `keywordLead`.
// Where the keywords chose nothing, a topic at least `highLeast` alike
// needs a lead of `highLead` only, and a lesson at least `ratioLeast` alike
// answers when it is `ratio` times as alike as the next topic: a long
// sentence is less alike to every short example, its own lesson's too. Otherwise a lesson that the keywords
// chose answers when it is among the `keepWithin` closest topics and at
// least `keepLeast` alike: one of its words named the subject and the
// sentence as a whole does not say otherwise. Else there is no answer: a
// keyword that the whole sentence does not bear out is a word of another
// subject. Where no lesson answers, a sentence most like chat or a feeling
// gets that reply when it is at least `kindLeast` alike and ahead of the
// next topic by `kindLead`.
// A sentence of more than `words` words (a pasted program) is left to the
// keywords. So is one of one or two words, which says little; but where
// they chose nothing, the closest topic answers when it is at least
// `shortLeast` alike and ahead of the next by `shortLead` ("kaplumbaa
// nasil ciziyo", "sen yapay zeka misin"), and chat or a feeling when it is
// at least `shortKindLeast` alike and ahead by `shortKindLead`.
struct ExampleRule {
    double least = 0.35;
    double lead = 0.06;
    int keepWithin = 4;
    double keepLeast = 0.2;
    double keywordLead = 0.05;
    double kindLeast = 0.2;
    double kindLead = 0.04;
    int words = 60;
    double shortLeast = 0.45;
    double shortLead = 0.1;
    double shortKindLeast = 0.3;
    double shortKindLead = 0.2;
    double highLeast = 0.5;
    double highLead = 0.02;
    double ratioLeast = 0.2;
    double ratio = 1.5;
};
extern ExampleRule exampleRule;



} // namespace Messages
