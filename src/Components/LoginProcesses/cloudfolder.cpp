/*
 * Finds or makes the one folder that cloud files are stored in, and judges whether a cloud name
 * can serve as a file name there. userFolder first picks a path by platform and environment, then
 * checks it on disk. The name helpers only work on text, so a caller can test a name before it
 * asks for anything or touches the folder.
 */
#include "cloudfolder.h"

#include "configuration.h"
#include "kivra.h"

#include <QDir>
#include <QFileInfo>
#include <clocale>

namespace cloudfolder {

QString languageAndTerritory(const QString &localeName)
{
    // The cuts run one after the other, so a name with both parts loses both: "tr_TR.UTF-8@euro"
    // becomes "tr_TR.UTF-8", then "tr_TR".
    QString name = localeName;
    const int at = name.indexOf(QLatin1Char('@'));
    if (at >= 0)
        name.truncate(at);
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    return name;
}

QString userFolder(QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return QString();
    };
    QString folder;
    if (kivra::plt == QLatin1String("Windows")) {
        const QString profile = qEnvironmentVariable("USERPROFILE");
        if (profile.isEmpty())
            return fail(QStringLiteral("Kullanıcı klasörü bulunamadı: USERPROFILE tanımlı değil."));
        folder = Configuration::checkPath(profile) + QStringLiteral("/Documents/KivraKutu/");
    } else if (kivra::plt == QLatin1String("Linux")) {
        // Has to run before the query below, which passes a null pointer and so only reads the
        // current setting.
        if (!std::setlocale(LC_ALL, ""))
            return fail(QStringLiteral("Kullanıcı klasörü bulunamadı: sistemin dil ayarı bu bilgisayarda kurulu değil."));
        const char *messages = std::setlocale(LC_MESSAGES, nullptr);
        const bool turkish = messages && languageAndTerritory(QString::fromLocal8Bit(messages))
                                             == QLatin1String("tr_TR");
        const QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty())
            return fail(QStringLiteral("Kullanıcı klasörü bulunamadı: HOME tanımlı değil."));
        folder = home + (turkish ? QStringLiteral("/Belgeler/KivraKutu/") : QStringLiteral("/Documents/KivraKutu/"));
    } else {
        return fail(QStringLiteral("Bu işletim sisteminde KivraKutu klasörü tanımlı değil."));
    }
    const QFileInfo info(folder);
    if (info.isDir())
        return folder;
    // exists() follows links and is false for a dangling one, so isSymLink is asked as well.
    if (info.exists() || info.isSymLink())
        return fail(folder + QStringLiteral(" bir klasör değil."));
    // One level only: the documents folder itself must be there.
    if (!QDir().mkdir(folder))
        return fail(folder + QStringLiteral(" klasörü oluşturulamadı."));
    return folder;
}

QString localBaseName(const QString &cloudName)
{
    // lastIndexOf gives -1 when a separator is absent. With neither present, mid(0) returns the
    // whole name; "a/b\c.py" gives "c.py" and "a/" gives an empty text.
    const int cut = qMax(cloudName.lastIndexOf(QLatin1Char('/')), cloudName.lastIndexOf(QLatin1Char('\\')));
    return cloudName.mid(cut + 1);
}

bool isUsableCloudName(const QString &cloudName)
{
    const QString base = localBaseName(cloudName);
    return !base.isEmpty() && base != QLatin1String(".") && base != QLatin1String("..")
           && !cloudName.contains(QChar(0));
}

} // namespace cloudfolder
