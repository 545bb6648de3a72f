#pragma once
// Runs one command line through the system shell on a thread of its own.
// Creators start it and drop it; the object frees itself when the shell
// returns, and the end of the process waits for every one still running.
#include <QString>

class RunThread {
public:
    explicit RunThread(const QString &command);
    void start();
    void run();
    const QString command;

    // Blocks until every started RunThread has ended (called at exit).
    static void waitForAll();
    static int runningCount();
};
