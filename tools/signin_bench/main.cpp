// 100 sign-ins one after another against the stand-in web service, with
// this build's web client and, side by side in the same run and against the
// same stand-in, with another build's (the program before a change):
//
//   kivra_signin_bench [--calls N] [--rounds R] [--other PATH]
//
// PATH is a kivra_signin_bench_client of the other build (see
// CMakeLists.txt). The rounds alternate between the two clients; the
// figures are the median of the rounds.
#include "signin_calls.h"
#include "standinservice.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int calls = 100;
    int rounds = 5;
    QString other;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--calls")
            calls = args[i + 1].toInt();
        else if (args[i] == "--rounds")
            rounds = args[i + 1].toInt();
        else if (args[i] == "--other")
            other = args[i + 1];
    }
    StandInService service(R"({"learners": [{"email": "ali@okul.test", "password": "gizli-sifre-123",
                                              "fullname": "Ali Veli", "token": "ali-token"}]})");
    if (!service.start()) {
        std::fprintf(stderr, "stand-in: %s\n", qPrintable(service.errorText()));
        return 1;
    }
    QString error;
    runSignIns(5, &error); // warm-up: the stand-in's first replies are slower
    std::vector<double> own, theirs;
    for (int round = 0; round < rounds; ++round) {
        const double ms = runSignIns(calls, &error);
        if (ms < 0) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        own.push_back(ms);
        if (other.isEmpty())
            continue;
        QProcess child;
        child.start(other, {QString::number(calls)});
        if (!child.waitForFinished(600000) || child.exitCode() != 0) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(other), child.readAllStandardError().constData());
            return 1;
        }
        theirs.push_back(child.readAllStandardOutput().trimmed().toDouble());
    }
    std::printf("%d sign-ins one after another, median of %d rounds\n", calls, rounds);
    std::printf("  this build : %8.1f ms  (%.2f ms a call)\n", median(own), median(own) / calls);
    if (!theirs.empty())
        std::printf("  other build: %8.1f ms  (%.2f ms a call)\n", median(theirs), median(theirs) / calls);
    return 0;
}
