#pragma once
// File rules shared by the program's writers and readers: numbered copies
// kept beside a file before it is set aside or replaced, the learner's own
// private temporary folder, reading without following a link, the user
// folder "KivraKutu" and the name part of a path.
#include <QByteArray>
#include <QString>

namespace safefiles {

// The first free name of "<path>.bad", "<path>.1.bad", "<path>.2.bad", …
// (a dangling link counts as taken, so nothing is written through it).
QString freeKeptName(const QString &path);
// Renames `path` to its first free kept name; returns that name, or a null
// text with the system's reason in `why`.
QString keepAside(const QString &path, QString *why = nullptr);
// Copies `path` to its first free kept name; returns that name, or a null
// text with the system's reason in `why`.
QString keepCopy(const QString &path, QString *why = nullptr);

// A folder of this running program's own inside `base`: made fresh with mode
// 0700 under a random name, then checked to be a real folder (not a link)
// owned by this account with no access for anyone else. A null text when no
// such folder can be made. The caller removes it.
QString makePrivateFolder(const QString &base, QString *why = nullptr);
// This program's private folder inside QDir::tempPath(), made at the first
// call and removed with everything in it when the program ends. A null text
// when it cannot be made.
QString privateTempFolder();
// Like privateTempFolder(), but its path holds no ":" (so it can stand in a
// search path such as PYTHONPATH): the temporary folder's own when it holds
// none, else one made in "/tmp". A null text when there is none.
QString privateFolderWithoutColon();
// True when `path` is a real folder (not a link) owned by this account and
// closed to everyone else.
bool isPrivateFolder(const QString &path);

// Reads a regular file without following a link in its last component; a
// link, a folder or a special file is refused. `why` gets the reason.
bool readNoFollow(const QString &path, QByteArray *bytes, QString *why = nullptr);

// The user folder "KivraKutu" as the open, save-as and example commands
// find it: on Windows USERPROFILE + "/Documents/KivraKutu/"; elsewhere the
// output of `xdg-user-dir DOCUMENTS`, white space stripped, + "/KivraKutu".
// A missing or failing xdg-user-dir or an empty answer gives the home
// folder + "/KivraKutu". With `create` the folder and its missing parents
// are made (a failure is printed and the path given all the same).
QString userFolder(bool create = true);

// The part after the last "/" (the whole text without one).
QString baseName(const QString &path);

} // namespace safefiles
