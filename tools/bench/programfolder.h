#pragma once
// What every measurement starts from: a fresh program folder made from a
// built one, a fresh home folder, and the generated Python file.
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace bench {

// A copy of the program folder that holds `executable` (the program, its
// settings, data, style sheets, pictures and an empty log folder; the large
// tool folder "Bin" is linked, not copied), with a home folder beside it.
class ProgramFolder {
public:
    explicit ProgramFolder(const QString &executable);
    bool ok() const { return m_ok; }
    QString path() const;       // with one final "/"
    QString executable() const; // the copied program
    QString home() const;

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
    QString m_name;
};

// A Python file of `lines` lines made of five-line functions that use def,
// print, for ... in range(...), len, a list and return. The same for every
// run, so that anyone can repeat the figures.
QString generatedProgram(int lines);

// Writes `text` to `path` as UTF-8; false when it cannot.
bool writeText(const QString &path, const QString &text);

// CPU time of this process so far, all threads, in milliseconds.
double processCpuMs();

} // namespace bench
