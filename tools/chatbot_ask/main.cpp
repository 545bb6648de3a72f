// The chat-bot's answers to sentences read from standard input, in the
// program folder this executable lies in (the build puts it beside the
// editor, so the shipped databases are the ones answering).
#include "Components/ChatBotView/Messages.h"
#include "Components/ChatBotView/Messages_index.h"
#include "Components/ChatBotView/chatbot_db.h"
#include "Components/ChatBotView/chatbot_engine.h"
#include "Components/ChatBotView/replace_emoji.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QTextStream>
#include <cstdio>
#include <unistd.h>

namespace {

// The loaders and LoadMessage print their own diagnostics on standard
// output; keep them off the answers.
template <typename Fn>
auto quietly(Fn fn)
{
    // Text already buffered by stdio must leave now, or it would follow the descriptor into
    // /dev/null.
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    std::FILE *null = std::fopen("/dev/null", "w");
    // The swap is made on the descriptor, not on a stream object, so it catches output from any
    // library that writes to standard output.
    dup2(fileno(null), STDOUT_FILENO);
    auto result = fn();
    // What fn left in the stdio buffer has to drain while the descriptor still points at
    // /dev/null; flushed after the restore, it would show up among the answers.
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    std::fclose(null);
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Loading happens once, before the first sentence is read, so its time is in none of the
    // printed figures.
    quietly([] {
        Messages::LoadDialogButtons();
        chatbot_engine::LoadChatbotPairs_Reflection();
        // As the chat panel does when it shows.
        Messages::prepareExamples();
        // quietly() stores the result of the function in a variable, so the lambda has to return
        // something; the value is not used.
        return 0;
    });
    // --rank: also the topics whose examples are closest;
    // --rule off: the keywords alone, without the examples.
    const QStringList args = app.arguments();
    const bool rank = args.contains(QStringLiteral("--rank"));
    const int ruleAt = int(args.indexOf(QStringLiteral("--rule")));
    // Index 0 is the program itself and -1 means absent, so a real option is above 0. The second
    // test makes sure a value follows it.
    if (ruleAt > 0 && ruleAt + 1 < args.size() && args.at(ruleAt + 1) == QLatin1String("off"))
        Messages::exampleRule.words = -1;
    // --set name=value,...: any threshold of Messages::ExampleRule by name.
    const int setAt = int(args.indexOf(QStringLiteral("--set")));
    if (setAt > 0 && setAt + 1 < args.size()) {
        Messages::ExampleRule &r = Messages::exampleRule;
        // The map holds pointers into the shared Messages::exampleRule, so assigning through them
        // changes the rule that later answers use. With "least=0.4,lead=0.1" the loop below writes
        // r.least and then r.lead. A new threshold of type double needs an entry here to be
        // settable.
        const QHash<QString, double *> named{{QStringLiteral("least"), &r.least},
                                             {QStringLiteral("lead"), &r.lead},
                                             {QStringLiteral("keepLeast"), &r.keepLeast},
                                             {QStringLiteral("keywordLead"), &r.keywordLead},
                                             {QStringLiteral("kindLeast"), &r.kindLeast},
                                             {QStringLiteral("kindLead"), &r.kindLead},
                                             {QStringLiteral("shortLeast"), &r.shortLeast},
                                             {QStringLiteral("shortLead"), &r.shortLead},
                                             {QStringLiteral("shortKindLeast"), &r.shortKindLeast},
                                             {QStringLiteral("shortKindLead"), &r.shortKindLead},
                                             {QStringLiteral("highLeast"), &r.highLeast},
                                             {QStringLiteral("highLead"), &r.highLead},
                                             {QStringLiteral("ratioLeast"), &r.ratioLeast},
                                             {QStringLiteral("ratio"), &r.ratio}};
        for (const QString &pair : args.at(setAt + 1).split(QLatin1Char(','))) {
            const QString name = pair.section(QLatin1Char('='), 0, 0);
            const QString value = pair.section(QLatin1Char('='), 1);
            // keepWithin is read as a whole number and cannot sit in the map of double pointers,
            // so it has its own branch.
            if (name == QLatin1String("keepWithin"))
                r.keepWithin = value.toInt();
            else if (named.contains(name))
                *named.value(name) = value.toDouble();
            else
                QTextStream(stderr) << "no threshold named " << name << "\n";
        }
    }
    QTextStream in(stdin);
    // Both streams are fixed to UTF-8, so Turkish letters do not depend on the locale of the
    // caller.
    in.setCodec("UTF-8");
    QTextStream out(stdout);
    out.setCodec("UTF-8");
    while (!in.atEnd()) {
        QString line = in.readLine();
        const int tab = int(line.indexOf(QLatin1Char('\t')));
        // Only the text before the first tab is the sentence: "merhaba\tselam" is asked as
        // "merhaba".
        if (tab >= 0)
            line.truncate(tab);
        // Blank lines give no output at all, so a caller that counts answers must count only the
        // sentences with text.
        if (line.trimmed().isEmpty())
            continue;
        QElapsedTimer t;
        // The clock starts after the line is read, so waiting for input is not counted.
        t.start();
        QString answer;
        QStringList options;
        try {
            const Messages::MessagePtr step = quietly([&] { return Messages::LoadMessage(line); });
            // A dialogue step with text wins; with no step, or one without text, the sentence goes
            // to the pattern engine, whose reply also gets its emoji replaced.
            if (step && !step->otherMessage.isEmpty()) {
                answer = step->otherMessage;
                // A list holding one empty string counts as no options, which avoids printing an
                // empty "[]".
                if (!(step->userOptions.size() == 1 && step->userOptions.first().isEmpty()))
                    options = step->userOptions;
            } else {
                answer = replace_emoji::replaceToEmoji(chatbot_engine::ChatbotEngine(line).robotBalloonMessage());
            }
        } catch (const std::exception &e) {
            answer = QStringLiteral("(error: %1)").arg(QString::fromUtf8(e.what()));
        }
        out << "> " << line << "\n" << answer << "\n";
        for (const QString &o : options)
            out << "[" << o << "] ";
        if (!options.isEmpty())
            out << "\n";
        if (rank) {
            chatbot_db::Connection conn;
            QSqlQuery cur = conn.cursor();
            // The index is looked up again for each sentence, and this work falls inside the time
            // printed below, so figures taken with --rank are not comparable with those taken
            // without it.
            const auto index = Messages::dialogIndex(cur);
            const Messages::ExampleIndex &examples = Messages::examplesOf(*index, cur);
            const auto ranked = examples.rank(line);
            out << "{rank}";
            // At most eight topics are shown, in the order rank() gives. A topic without a kind
            // appears under its number: dialogue 12 with similarity 0.7336 prints as " 12=0.734".
            for (size_t k = 0; k < ranked.size() && k < 8; ++k) {
                const Messages::ExampleTopic &topic = examples.topic(ranked[k].topic);
                out << " " << (topic.kind.isEmpty() ? QString::number(topic.dialogId) : topic.kind) << "="
                    << QString::number(ranked[k].similarity, 'f', 3);
            }
            out << "\n";
        }
        // chatbot_bench finds the timings by matching a whole line of the form "(12 ms)", so this
        // text must stay alone on its line with a whole number.
        out << "(" << t.elapsed() << " ms)\n\n";
        // Flushing after each sentence lets a program at the other end of a pipe see the answer
        // before it sends the next one.
        out.flush();
    }
    return 0;
}
