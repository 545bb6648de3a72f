/*
 * Runs pycodestyle over one file in a child Python and splits the text report into parallel lists
 * that share one index per finding; the stored file name serves both as the script's argument and
 * as the prefix to cut.
 */
#include "pycodechecker.h"

#include "pythontool.h"

#include <stdexcept>

namespace {
// The result of check_all() is dropped, so findings leave the exit code at 0, which run() needs to
// return the report instead of throwing.
const char *const kCheck =
    "import sys\n"
    "import pycodestyle\n"
    "pycodestyle.USER_CONFIG = None\n"
    "pycodestyle.Checker(sys.argv[1]).check_all()\n";
} // namespace

PyCodeChecker::PyCodeChecker(const QString &filename, const QString &workingDirectory)
    : checker(filename), workingDirectory(workingDirectory)
{
}

QString PyCodeChecker::getString() const
{
    pythontool::Run r;
    r.toolName = QStringLiteral("Kod stili denetleyicisi (pycodestyle)");
    r.code = QString::fromLatin1(kCheck);
    r.arguments = QStringList{checker};
    r.workingDirectory = workingDirectory;
    return pythontool::run(r);
}

PyCodeChecker::Lists PyCodeChecker::getListFromString(const QString &text) const
{
    Lists out;
    QStringList pieces = text.split(QLatin1Char('\n'));
    // A text not ended by a line feed would lose its last finding here.
    pieces.removeLast(); // after the final line feed, or the whole empty report
    const QString prefix = checker + QLatin1Char(':');
    for (const QString &piece : pieces) {
        QStringList fields;
        if (piece.startsWith(prefix)) {
            // For the file a.py, "a.py:3:80: E501 x" leaves "3", "80" and " E501 x".
            fields = piece.mid(prefix.size()).split(QLatin1Char(':'));
        } else {
            fields = piece.split(QLatin1Char(':'));
            if (!fields.isEmpty())
                fields.removeFirst();
        }
        if (fields.size() < 3)
            throw std::runtime_error(
                QStringLiteral("Stil raporunun bir satırı okunamadı: %1").arg(piece).toStdString());
        out.lineList << fields.at(0);
        out.cursorList << fields.at(1);
        out.textList << fields.at(2);
    }
    return out;
}
