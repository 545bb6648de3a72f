#include "runthread.h"

#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <thread>

extern char **environ;

namespace {

struct Registry {
    std::mutex mutex;
    std::condition_variable ended;
    int running = 0;
};

// Never destroyed: threads may still reach it while the process winds down.
Registry &registry()
{
    static Registry *r = new Registry;
    return *r;
}

void finished()
{
    Registry &r = registry();
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        --r.running;
    }
    r.ended.notify_all();
}

void waitAtExit()
{
    RunThread::waitForAll();
}

} // namespace

RunThread::RunThread(const QString &command_) : command(command_) {}

void RunThread::start()
{
    static std::once_flag atExit;
    std::call_once(atExit, [] { std::atexit(waitAtExit); });
    {
        std::lock_guard<std::mutex> lock(registry().mutex);
        ++registry().running;
    }
    try {
        std::thread([this] {
            run();
            delete this;
            finished();
        }).detach();
    } catch (const std::system_error &e) {
        // No thread could be made: the command does not run, and nothing
        // waits for it.
        std::fprintf(stderr, "RunThread: %s\n", e.what());
        delete this;
        finished();
    }
}

void RunThread::run()
{
    // What system() does, without its process-wide signal changes (it
    // ignores SIGINT and SIGQUIT in the whole program while a command runs,
    // and these commands may run for hours): the shell starts with the
    // default handling of every signal and an empty signal mask.
    const std::string text = command.toUtf8().toStdString();
    char sh[] = "sh";
    char dashC[] = "-c";
    char *argv[] = {sh, dashC, const_cast<char *>(text.c_str()), nullptr};

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    sigdelset(&all, SIGKILL);
    sigdelset(&all, SIGSTOP);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    const int error = posix_spawn(&pid, "/bin/sh", nullptr, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    if (error != 0) {
        std::fprintf(stderr, "RunThread: /bin/sh: %s\n", std::strerror(error));
        return;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

void RunThread::waitForAll()
{
    Registry &r = registry();
    std::unique_lock<std::mutex> lock(r.mutex);
    r.ended.wait(lock, [&r] { return r.running == 0; });
}

int RunThread::runningCount()
{
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.running;
}
