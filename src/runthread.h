#pragma once
// Runs one command line through the system shell (/bin/sh -c, like POSIX
// system()) on a thread of its own, so the caller goes on at once.
//
//     (new RunThread(command))->start();   // and drop the pointer
//
// Create it with new: once started, the object owns itself and deletes
// itself when the shell returns. The shell's exit status is discarded; its
// output goes to the program's own standard output and error.
//
// The end of the process waits for every one still running: the program
// entry calls waitForAll() after the event loop has returned, and, should an
// exit path miss that, a handler registered at the first start() waits too.
#include <QString>

class RunThread {
public:
    explicit RunThread(const QString &command);
    // Starts the thread, which executes run(); returns at once. Call once.
    void start();
    // The thread's body: runs the shell and waits for it.
    void run();
    const QString command;

    // Blocks until every started RunThread has ended (called at exit).
    static void waitForAll();
    static int runningCount();

private:
    ~RunThread() = default; // deletes itself at the end of its thread
};
