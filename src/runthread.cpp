#include "runthread.h"

#include <cstdlib>

// Stand-in implementation; the shell-command thread module replaces it.
RunThread::RunThread(const QString &command_) : command(command_) {}
void RunThread::start() { run(); delete this; }
void RunThread::run() { (void)std::system(command.toLocal8Bit().constData()); }
void RunThread::waitForAll() {}
int RunThread::runningCount() { return 0; }
