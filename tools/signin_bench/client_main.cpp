// The other client's side of the benchmark: runs the sign-ins once against
// the service the environment names and prints the milliseconds.
#include "signin_calls.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int calls = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100;
    QString error;
    const double ms = runSignIns(calls, &error);
    if (ms < 0) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("%.3f\n", ms);
    return 0;
}
