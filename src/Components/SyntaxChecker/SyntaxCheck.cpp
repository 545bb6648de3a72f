#include "SyntaxCheck.h"

#include "Components/ErrorConsole/errorconsole.h"

#include <QSplitter>

writeLog::writeLog(const QString &data_folder, errorconsole::ErrorConsole *console, QSplitter *splitter)
    : parentdir(data_folder), errorConsole(console), splitterV(splitter), closeButton(console->closeButton)
{
}

void writeLog::newErrorConsole(QsciScintilla *textPad)
{
    if (textPad && errDict.contains(textPad) && !errDict.value(textPad).empty())
        splitterV->setSizes({500, 214});
    else
        splitterV->setSizes({714, 0});
}

void writeLog::removeError(QsciScintilla *textPad)
{
    errDict.remove(textPad);
}

void writeLog::closePressed(QsciScintilla *textPad)
{
    if (!errDict.contains(textPad))
        return;
    clearIndıcator(textPad);
    errDict.remove(textPad);
    splitterV->setSizes({714, 0});
}

void writeLog::clearIndıcator(QsciScintilla *textPad)
{
    errorConsole->closeTab(textPad);
}

void writeLog::updateLines(QsciScintilla *, QPair<int, int>, QPair<int, int>) {}
