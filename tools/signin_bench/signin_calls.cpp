/*
 * Posts the same login form over and over under a single clock, so reading each reply's envelope
 * is part of the measured time.
 */
#include "signin_calls.h"

#include "net/webclient.h"

#include <QElapsedTimer>

double runSignIns(int calls, QString *error)
{
    const webclient::Fields fields{{"email", "ali@okul.test"}, {"password", "gizli-sifre-123"},
                                   {"mac_address", "0xa"}};
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < calls; ++i) {
        const webclient::Reply r = webclient::postForm("/api/v1/user/login", fields);
        const webclient::Envelope e = webclient::readEnvelope(r, true);
        // The first failure ends the run; its text is the reply's body if r.ok holds, otherwise
        // errorText.
        if (e.outcome != webclient::Outcome::Success) {
            *error = QStringLiteral("sign-in %1 failed: %2").arg(i + 1).arg(r.ok ? QString::fromUtf8(r.body) : r.errorText);
            return -1;
        }
    }
    return double(clock.nsecsElapsed()) / 1e6;
}
