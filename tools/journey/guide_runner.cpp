// Takes the pictures of the learner's guide: lays out a fresh program folder
// as the end-to-end test does and runs the journey's steps in the guide mode,
// which saves the parts of the window each page shows into the given folder.
//
//   kivra_guide_runner <built program folder> <kivra_journey> <picture folder>
//
// Run it through the target kivra_guide_shots (in a virtual screen).
#include "journey_layout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "kullanım: kivra_guide_runner <program klasörü> <kivra_journey> <resim klasörü>\n");
        return 2;
    }
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/kivra-XXXXXX"));
    if (!root.isValid()) {
        std::fprintf(stderr, "geçici klasör oluşturulamadı\n");
        return 1;
    }
    const QString out = root.path() + QStringLiteral("/out");
    journey::Layout l;
    const QString problem = journey::layOut(args.at(1), args.at(2), root.path(), out, &l);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", problem.toUtf8().constData());
        return 1;
    }
    QProcess program;
    program.setProgram(l.executable);
    program.setWorkingDirectory(l.home);
    program.setProcessEnvironment(journey::environment(l, QStringLiteral("guide")));
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start();
    if (!program.waitForStarted(20000) || !program.waitForFinished(10 * 60 * 1000)) {
        program.kill();
        program.waitForFinished(5000);
        std::fprintf(stderr, "program bitmedi\n");
        return 1;
    }
    QFile report(out + QStringLiteral("/report.txt"));
    report.open(QIODevice::ReadOnly);
    const QByteArray text = report.readAll();
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    if (program.exitCode() != 0 || !text.contains("\nEND")) {
        std::fprintf(stderr, "adımlar tamamlanmadı (çıkış durumu %d)\n", program.exitCode());
        return 1;
    }
    // Only the guide's pictures go beside the pages.
    QDir().mkpath(args.at(3));
    const QStringList pictures = QDir(out).entryList({QStringLiteral("*.png")}, QDir::Files);
    int copied = 0;
    for (const QString &p : pictures) {
        if (p.at(0).isDigit() || p == QLatin1String("FAIL.png"))
            continue;
        const QString to = args.at(3) + QLatin1Char('/') + p;
        QFile::remove(to);
        if (QFile::copy(out + QLatin1Char('/') + p, to))
            ++copied;
    }
    std::printf("%d resim: %s\n", copied, args.at(3).toUtf8().constData());
    return 0;
}
