#pragma once
// The user folder "KivraKutu" as the cloud windows find it, and the names
// they put into it.
//
// This is not the main window's rule (which asks xdg-user-dir): on Linux the
// cloud windows take HOME and the message language of the process's locale,
// "/Belgeler/KivraKutu/" for tr_TR and "/Documents/KivraKutu/" for every
// other language; on Windows USERPROFILE + "/Documents/KivraKutu/".
#include <QString>

namespace cloudfolder {

// The folder, ending in "/", created (one level) when it is missing. Empty,
// with a Turkish description in `error`, when it cannot be found or made:
// HOME (USERPROFILE) unset, a locale the system does not have, a missing
// parent folder, no right to create it, or a system without a user folder.
// The locale of the process is set from the environment first, for every
// category, as the rule asks.
QString userFolder(QString *error);

// The language-and-territory part of a locale name: "tr_TR" for
// "tr_TR.UTF-8" and "tr_TR@euro", the name itself when it has neither part.
QString languageAndTerritory(const QString &localeName);

// The part of a cloud name after its last "/" or "\".
QString localBaseName(const QString &cloudName);
// True when a cloud name can be asked for and stored under its base name:
// that base name is not empty, ".", ".." and holds no NUL.
bool isUsableCloudName(const QString &cloudName);

} // namespace cloudfolder
