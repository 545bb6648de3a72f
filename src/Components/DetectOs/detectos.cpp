#include "detectos.h"

#include "safefiles.h"

#include <QFile>
#include <QProcessEnvironment>
#include <cstdio>

const QStringList &detectos::systemNames()
{
    static const QStringList names{"mate", "pardus", "gnome", "kde", "xterm", "windows", "mac"};
    return names;
}

std::optional<QString> detectos::osEnvironment() const
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("XDG_MENU_PREFIX")))
        return std::nullopt;
    const QString v = env.value(QStringLiteral("XDG_MENU_PREFIX")).toLower();
    if (v == QLatin1String("xterm-") || v == QLatin1String("gnome-") || v == QLatin1String("mate-") ||
        v == QLatin1String("kde-")) {
        QString name = v;
        name.remove(QLatin1Char('-'));
        return name;
    }
    if (v == QLatin1String("xfce-"))
        return QStringLiteral("pardus");
    return std::nullopt;
}

QString detectos::nameToRecord(const std::optional<QString> &stored) const
{
    if (systemName)
        return *systemName;
    // Nothing detected: keep a usable stored name; the file never holds an
    // empty name, which no command template answers to.
    if (stored && systemNames().contains(*stored))
        return *stored;
    return QStringLiteral("xterm");
}

void detectos::writeIni()
{
    c = std::make_unique<Configuration>();
    systemName = osEnvironment();
    try {
        const QString stored = c->getSystem();
        const QString wanted = nameToRecord(stored);
        if (stored != wanted) {
            try {
                c->updateConfig(QStringLiteral("System"), QStringLiteral("system"), wanted);
            } catch (...) {
                standartWrite();
            }
        }
    } catch (...) {
        try {
            standartWrite();
        } catch (...) {
            // The folder is not writable: start goes on with what can be read,
            // and the places that need a setting report it themselves.
        }
    }
}

void detectos::standartWrite()
{
    IniDocument doc = c->setStandard();
    doc.set(QStringLiteral("System"), QStringLiteral("system"), nameToRecord(std::nullopt));
    QString dir = Configuration::checkPath(Configuration::getHomeDir());
    dir.chop(1);
    const QString path = dir + QStringLiteral("/Config/kivra.ini");
    // The learner's earlier values go with the old file: it stays beside as
    // a numbered copy, and without that copy it is not replaced.
    if (QFile::exists(path)) {
        QString why;
        const QString kept = safefiles::keepCopy(path, &why);
        if (kept.isNull())
            throw SettingsWriteError(path, QStringLiteral("no copy of the old file could be kept (%1)").arg(why));
        std::fprintf(stderr, "kivra: settings file written anew from the defaults; the old one is kept as %s\n",
                     qPrintable(kept));
    }
    Configuration::writeDocument(doc, path);
}

bool detectos::rescueUnreadableSettings()
{
    const QString path = Configuration::getDir();
    if (!QFile::exists(path))
        return false;
    try {
        IniDocument probe;
        probe.read(path);
        return false;
    } catch (const SettingsError &e) {
        // Earlier rescued copies stay: each one gets the next free number.
        const QString bad = safefiles::keepAside(path);
        if (bad.isNull()) {
            std::fprintf(stderr, "kivra: settings file %s cannot be read (%s) and cannot be moved aside\n",
                         qPrintable(path), e.what());
            return false;
        }
        detectos d;
        d.c = std::make_unique<Configuration>();
        d.systemName = d.osEnvironment();
        try {
            d.standartWrite();
        } catch (const SettingsError &) {
        }
        std::fprintf(stderr, "kivra: settings file could not be read (%s); kept as %s, defaults written\n",
                     e.what(), qPrintable(bad));
        return true;
    }
}
