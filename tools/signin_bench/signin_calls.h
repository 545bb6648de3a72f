#pragma once
// The measured work of the sign-in benchmark, compiled against whichever
// web client the binary is linked with.
#include <QString>

// `calls` sign-ins one after another against the service that
// KIVRA_SERVICE_URL names; returns the milliseconds they took, or -1 with
// `error` set when one of them did not succeed.
double runSignIns(int calls, QString *error);
