#include "deadcodechecker.h"

#include "pythontool.h"

namespace {
// The library reports on standard output; a text that does not parse is
// noted on standard error and gives an empty report, as the library does.
const char *const kScan =
    "import sys\n"
    "import vulture\n"
    "v = vulture.Vulture()\n"
    "v.scan(sys.stdin.read())\n"
    "v.report()\n";
} // namespace

DeadCodeChecker::DeadCodeChecker(const QString &text)
{
    pythontool::Run r;
    r.toolName = QStringLiteral("Ölü kod denetleyicisi (vulture)");
    r.code = QString::fromLatin1(kScan);
    r.input = text.toUtf8();
    vultureObject = pythontool::run(r);
}

QString DeadCodeChecker::getString() const
{
    QString s = vultureObject;
    s.remove(QLatin1Char(':'));
    return s;
}

QStringList DeadCodeChecker::getList() const
{
    return getString().split(QLatin1Char('\n'));
}
