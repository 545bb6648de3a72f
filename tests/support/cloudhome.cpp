#include "cloudhome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace cloudtest {

const char *const schoolSeed = R"({
  "institutions": [{"id": 1, "name": "Deneme Lisesi"}],
  "teachers": [{"id": 7, "fullname": "Ayşe Yılmaz", "email": "ayse@okul.test", "institution": 1}],
  "learners": [
    {"email": "ali@okul.test", "password": "gizli", "fullname": "Ali Veli", "institution": 1, "teacher": 7,
     "token": "t-ali"},
    {"email": "can@okul.test", "password": "gizli", "fullname": "Can Er", "institution": 1, "token": "t-can"},
    {"email": "ece@okul.test", "password": "gizli", "fullname": "Ece Su", "token": "t-ece"}]
})";

QByteArray readBytes(const QString &path)
{
    // An empty file gives an empty array, so it stays distinct from an unreadable one.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A write that accepts fewer bytes than given counts as failure too.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

TestHome::TestHome()
{
    qputenv("HOME", dir.path().toLocal8Bit());
    QDir().mkpath(dir.filePath(QStringLiteral("Documents")));
    // Only "Documents" is made above; the folder named here does not exist yet.
    box = dir.filePath(QStringLiteral("Documents/KivraKutu/"));
}

} // namespace cloudtest
