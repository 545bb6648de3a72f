// chatbot_bench: the time the chat-bot needs to answer a learner who pastes a
// whole program into the chat field (3,000 and 10,000 characters), measured
// through each build's chatbot_ask, which answers one sentence a line and
// prints the time of each answer. With --before, an older build is measured
// in the same run, alternately with this one, so both see the same machine.
//
//   build/tools/chatbot_bench/chatbot_bench [--before OLD_BUILD_DIR] [--runs 7]
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// A learner's program: Turkish names and comments, loops, input and prints,
// repeated with new names until it is `length` characters long, its lines
// joined with blanks as the one-line chat field keeps them.
QString pastedProgram(int length)
{
    static const char *const block[] = {
        "# not ortalamasi hesaplayan program %1",
        "notlar%1 = []",
        "for i in range(5):",
        "    not_%1 = int(input(\"Notu gir: \"))",
        "    notlar%1.append(not_%1)",
        "toplam%1 = 0",
        "for n in notlar%1:",
        "    toplam%1 = toplam%1 + n",
        "ortalama%1 = toplam%1 / len(notlar%1)",
        "if ortalama%1 >= 50:",
        "    print(\"Gectin, ortalaman:\", ortalama%1)",
        "else:",
        "    print(\"Kaldin, ortalaman:\", ortalama%1)",
        "def kare%1(sayi):",
        "    return sayi * sayi",
        "print(kare%1(ortalama%1))",
    };
    QString text;
    for (int k = 1; text.size() < length; ++k)
        for (const char *line : block) {
            text += QString::fromUtf8(line).replace(QStringLiteral("%1"), QString::number(k)) + QLatin1Char(' ');
            if (text.size() >= length)
                break;
        }
    return text.left(length).trimmed();
}

struct Sentence {
    QString label;
    QString text;
};

// One run of `ask` on the sentences: the milliseconds it printed for each,
// in order; empty when it failed.
std::vector<double> runOnce(const QString &ask, const QString &input)
{
    QProcess p;
    p.setStandardInputFile(input);
    p.start(ask, QStringList());
    if (!p.waitForFinished(600000) || p.exitCode() != 0)
        return {};
    std::vector<double> ms;
    static const QRegularExpression timing(QStringLiteral("^\\((\\d+) ms\\)$"));
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const auto m = timing.match(line);
        if (m.hasMatch())
            ms.push_back(m.captured(1).toDouble());
    }
    return ms;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString before;
    int runs = 7;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--before") && i + 1 < args.size())
            before = args.at(++i);
        else if (args.at(i) == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args.at(++i).toInt());
        else {
            std::fprintf(stderr, "usage: chatbot_bench [--before OLD_BUILD_DIR] [--runs N]\n");
            return 2;
        }
    }
    std::vector<std::pair<QString, QString>> builds{{QStringLiteral("after"),
                                                     QStringLiteral(KIVRA_BUILD_DIR "/kivra/chatbot_ask")}};
    if (!before.isEmpty())
        builds.insert(builds.begin(), {QStringLiteral("before"), before + QStringLiteral("/kivra/chatbot_ask")});
    for (const auto &[name, ask] : builds)
        if (!QFileInfo(ask).isExecutable()) {
            std::fprintf(stderr, "chatbot_bench: %s is not there\n", qPrintable(ask));
            return 1;
        }

    // A short question first: whatever the first answer prepares is counted
    // there, apart from the long sentences.
    const std::vector<Sentence> sentences{{QStringLiteral("first question (\"for döngüsü nedir\")"),
                                           QStringLiteral("for döngüsü nedir")},
                                          {QStringLiteral("3,000 characters"), pastedProgram(3000)},
                                          {QStringLiteral("10,000 characters"), pastedProgram(10000)}};
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("sentences.txt"));
    {
        QFile f(input);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        for (const Sentence &s : sentences)
            f.write(s.text.toUtf8() + '\n');
    }

    std::map<QString, std::vector<std::vector<double>>> times; // build -> sentence -> runs
    for (int r = 0; r < runs; ++r)
        for (const auto &[name, ask] : builds) {
            const std::vector<double> ms = runOnce(ask, input);
            if (ms.size() != sentences.size()) {
                std::fprintf(stderr, "chatbot_bench: %s gave %zu timings\n", qPrintable(ask), ms.size());
                return 1;
            }
            auto &per = times[name];
            per.resize(sentences.size());
            for (size_t i = 0; i < ms.size(); ++i)
                per[i].push_back(ms[i]);
        }

    std::printf("chat-bot answer time, median of %d runs (ms)\n", runs);
    std::printf("%-40s", "sentence");
    for (const auto &[name, ask] : builds)
        std::printf("%10s", qPrintable(name));
    std::printf("\n");
    for (size_t i = 0; i < sentences.size(); ++i) {
        std::printf("%-40s", qPrintable(sentences[i].label));
        for (const auto &[name, ask] : builds)
            std::printf("%10.0f", median(times[name][i]));
        std::printf("\n");
    }
    return 0;
}
