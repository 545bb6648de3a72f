#pragma once
// Gives the memory the program has freed back to the system once the
// learner pauses.
//
// Typing, completion and the checks behind them allocate and free a lot in
// small pieces; the C library keeps what is freed for later, so the
// program's resident size only grows while a learner types. A short while
// after the last key or click, what is free is handed back (a few
// milliseconds, never while input is coming in).
class QObject;

namespace memoryrelease {

// Watches the application's input from now on; `pauseMs` after the last
// key, click or wheel turn the free memory is returned.
void install(int pauseMs = 1500);
// Returns the free memory now; what the pause does.
void releaseNow();

} // namespace memoryrelease
