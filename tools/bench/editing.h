#pragma once
// Measurements inside the program (the bench runs them in a process of
// their own, one per figure): each prints one line of results.
#include <QString>

namespace bench {

// CPU per key of 52 letters typed at the end of line 5 of a generated file of
// `lines` lines, and per Return there, with an idle baseline taken off.
int typingWorker(int &argc, char **argv, const QString &executable, int lines);
// "Tümünü Değiştir" of every "n" by "m" in a generated file of `lines` lines.
int replaceWorker(int &argc, char **argv, const QString &executable, int lines);
// Where the main window, as the program shows it, has the middle of its
// editor and the ribbon's "Yardım" page tab, from its top left corner; for
// a learner's session driven from outside.
int layoutWorker(int &argc, char **argv, const QString &executable);

int matchesOfN(const QString &text);

} // namespace bench
