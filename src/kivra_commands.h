#pragma once
// Helpers of the main window's commands that stand on their own: the quoting
// of a path for the run template, the run's environment, the line cut of a
// traceback and the shortened names of the recent-file popup. The text and
// file rules they share with other windows are in textrules and safefiles.
#include "textrules.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <functional>

namespace kivra {
namespace commands {

// ------------------------------------------------------------------ the run

// The run-error file: "hata.txt" in this program's private folder inside
// QDir::tempPath() (mode 0700, removed at exit); empty when no such folder
// can be made.
QString runErrorFile();
// The folder of the run-error writer: <program>/Bin/kivra_site, or a copy of
// it in a private folder whose path holds no ":" when the program folder's
// path holds one (it would split PYTHONPATH).
QString runErrorWriterDir();
// konsole replaces "$NAME" of a set variable in its "-e" text, inside quotes
// too, so a path holding one would run another file. For a template started
// by konsole: the first such "$NAME" of `path` (the variables of `env`), or
// an empty text when the path is carried unchanged.
QString konsoleChangesPath(const QString &tmpl, const QString &path, const QProcessEnvironment &env);
// The environment of the run's shell: the process's own, with the writer's
// folder first on PYTHONPATH, KIVRA_RUN_ERROR_FILE naming the run-error file
// and KIVRA_RUN_FILE the absolute path of the script.
QProcessEnvironment runEnvironment(const QString &script, const QString &errorFile);

// Puts `path` in place of every "{}" of the run template `tmpl`, quoted for
// every parse that meets it: single quotes for the inner parse (`sh -c` or
// the terminal's own), then, where "{}" stands inside double quotes of the
// outer shell, "\" "$" """ and "`" escaped with a backslash (inside single
// quotes, each "'" closed and reopened). Nothing else of the template
// changes.
QString fillRunTemplate(const QString &tmpl, const QString &path);

// The script's line number in a traceback as the action log takes it: from
// 5 past the first "line " up to the next "," ("" when there is none).
QString satirOf(const QString &errorOutput);

// Whether Python refuses `source` as a module (syntax error or any other
// error of its translation). False when no interpreter can be asked.
bool pythonRejects(const QByteArray &source);

// ------------------------------------------------------------ recent popup

// The recent-file popup's names and paths, cut as textrules::cutText does.
inline QString recentDisplayName(const QString &name) { return textrules::cutText(name, 28, 25); }
inline QString recentDisplayPath(const QString &path) { return textrules::cutText(path, 75, 75); }

// ------------------------------------------------------------ code dataset

// Tests draw the numbers of the dataset's names; an empty function restores
// the uniform draw from 10000000000 to 99999999999.
void setCodeDataNumberSource(std::function<qint64()> source);
qint64 drawCodeDataNumber();

} // namespace commands
} // namespace kivra
