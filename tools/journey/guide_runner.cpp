// Takes the pictures of the learner's guide: lays out a fresh program folder
// as the end-to-end tests do and runs the journeys' steps in the guide mode,
// which saves the parts of the window each page shows into the given folder.
// The online journey runs against the stand-in web service, from the seed
// its test uses, in a program folder of its own that both of its starts use.
//
//   kivra_guide_runner <built program folder> <kivra_journey> <picture folder>
//
// Run it through the target kivra_guide_shots (in a virtual screen).
#include "journey_layout.h"
#include "journey_online.h"
#include "journey_packages.h"
#include "standinservice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// One start of the driver program; true when it walked its steps to the end.
bool runStart(const journey::Layout &l, const QString &out, const QProcessEnvironment &extra)
{
    QProcessEnvironment env = journey::environment(l, QStringLiteral("guide"));
    env.insert(QStringLiteral("KIVRA_JOURNEY_OUT"), out);
    for (const QString &name : extra.keys())
        env.insert(name, extra.value(name));
    QProcess program;
    program.setProgram(l.executable);
    program.setWorkingDirectory(l.home);
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start();
    if (!program.waitForStarted(20000) || !program.waitForFinished(10 * 60 * 1000)) {
        program.kill();
        program.waitForFinished(5000);
        std::fprintf(stderr, "program bitmedi\n");
        return false;
    }
    QFile report(out + QStringLiteral("/report.txt"));
    report.open(QIODevice::ReadOnly);
    const QByteArray text = report.readAll();
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    if (program.exitCode() != 0 || !text.contains("\nEND")) {
        std::fprintf(stderr, "adımlar tamamlanmadı (çıkış durumu %d)\n", program.exitCode());
        return false;
    }
    return true;
}

// Only the guide's pictures go beside the pages (not the numbered step shots).
int copyPictures(const QString &out, const QString &to)
{
    QDir().mkpath(to);
    int copied = 0;
    for (const QString &p : QDir(out).entryList({QStringLiteral("*.png")}, QDir::Files)) {
        if (p.at(0).isDigit() || p == QLatin1String("FAIL.png"))
            continue;
        const QString dest = to + QLatin1Char('/') + p;
        QFile::remove(dest);
        if (QFile::copy(out + QLatin1Char('/') + p, dest))
            ++copied;
    }
    return copied;
}

// The guide shows a Turkish machine: the program sets its locale from the
// environment (tr_TR.UTF-8), which this machine may not have installed. The
// locale is made into a folder of the run's own and named by LOCPATH, so
// nothing of the system changes. Empty when localedef could not make it.
QString makeTurkishLocale(const QString &root)
{
    const QString folder = root + QStringLiteral("/locales");
    QDir().mkpath(folder);
    QProcess p;
    p.start(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("tr_TR"), QStringLiteral("-f"),
                                          QStringLiteral("UTF-8"), folder + QStringLiteral("/tr_TR.UTF-8")});
    // localedef may warn about the stock definition and still write it.
    if (!p.waitForFinished(60000) || !QFile::exists(folder + QStringLiteral("/tr_TR.UTF-8/LC_CTYPE")))
        return QString();
    return folder;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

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
    const QString locales = makeTurkishLocale(root.path());
    if (locales.isEmpty()) {
        std::fprintf(stderr, "tr_TR.UTF-8 yerel ayarı oluşturulamadı (localedef)\n");
        return 1;
    }
    QProcessEnvironment turkish;
    turkish.insert(QStringLiteral("LOCPATH"), locales);
    int copied = 0;
    {
        const QString out = root.path() + QStringLiteral("/out");
        journey::Layout l;
        const QString problem = journey::layOut(args.at(1), args.at(2), root.path() + QStringLiteral("/offline"), out, &l);
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "%s\n", problem.toUtf8().constData());
            return 1;
        }
        if (!runStart(l, out, turkish))
            return 1;
        copied += copyPictures(out, args.at(3));
    }
    {
        StandInService service(readFile(QStringLiteral(KIVRA_SOURCE_DIR "/tools/journey/online_seed.json")));
        if (!service.start()) {
            std::fprintf(stderr, "sunucu başlatılamadı: %s\n", service.errorText().toUtf8().constData());
            return 1;
        }
        // The same faults as in the test: the guide shows the message.
        service.failNextReply(500, journey::online::serverErrorPage(), QStringLiteral("/api/v1/user/login"), 0,
                              "text/html; charset=utf-8");
        service.delayNextReply(journey::online::lateReplyMs, QStringLiteral("/api/v1/user/login"));
        journey::Layout l;
        const QString out = root.path() + QStringLiteral("/online-out");
        const QString problem = journey::layOut(args.at(1), args.at(2), root.path() + QStringLiteral("/online"), out, &l);
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "%s\n", problem.toUtf8().constData());
            return 1;
        }
        QProcessEnvironment packages;
        const QString noPackages = journey::preparePackages(root.path() + QStringLiteral("/python"), &packages);
        if (!noPackages.isEmpty()) {
            std::fprintf(stderr, "%s\n", noPackages.toUtf8().constData());
            return 1;
        }
        service.addPackage(QStringLiteral("kivraornek"), journey::packageIndexReply());
        for (const QString &walk : {QStringLiteral("online-1"), QStringLiteral("online-2")}) {
            QProcessEnvironment extra = packages;
            extra.insert(turkish);
            extra.insert(QStringLiteral("KIVRA_JOURNEY_WALK"), walk);
            extra.insert(QStringLiteral("KIVRA_SERVICE_URL"), service.url());
            extra.insert(QStringLiteral("KIVRA_SERVICE_CA"), service.caFile());
            extra.insert(QStringLiteral("KIVRA_PACKAGE_INDEX_URL"), service.url());
            if (walk == QLatin1String("online-2")) {
                if (!service.seed(journey::online::portalChoiceSeed())) {
                    std::fprintf(stderr, "sunucuya okul ve öğretmen eklenemedi: %s\n",
                                 service.errorText().toUtf8().constData());
                    return 1;
                }
                service.failNextReply(500, journey::online::serverErrorPage(), journey::online::uploadPath(), 0,
                                      "text/html; charset=utf-8");
                service.delayNextReply(journey::online::lateReplyMs, journey::online::uploadPath());
            }
            const QString walkOut = out + QLatin1Char('/') + walk;
            if (!runStart(l, walkOut, extra))
                return 1;
            copied += copyPictures(walkOut, args.at(3));
        }
    }
    std::printf("%d resim: %s\n", copied, args.at(3).toUtf8().constData());
    return 0;
}
