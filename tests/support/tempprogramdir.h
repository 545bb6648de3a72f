#pragma once
// A temporary program folder for one test: Config, Data, Log, Bin, qssfiles
// and images, copied from the built program folder as asked, with the
// settings store pointed at it for as long as the object lives.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TempProgramDir {
public:
    // `copy` names the sub-folders of the built program folder to copy
    // (for example {"qssfiles", "Data"}). Config and Log always exist, empty
    // unless copied. With `writeSettings` a default settings file with the
    // system name "xterm" is written.
    explicit TempProgramDir(const QStringList &copy = {}, bool writeSettings = true);
    ~TempProgramDir();

    // The folder with one final "/", like Configuration::getHomeDir().
    QString path() const;
    QString file(const QString &relative) const;
    void writeFile(const QString &relative, const QByteArray &bytes) const;
    QByteArray readFile(const QString &relative) const;

    // The program folder that the build laid out.
    static QString buildProgramDir();
    static QString sourceDir();
    // Copies a folder tree (files and sub-folders).
    static bool copyTree(const QString &from, const QString &to);

private:
    QTemporaryDir m_dir;
};
