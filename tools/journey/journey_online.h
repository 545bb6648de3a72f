#pragma once
// What the online journey and its test both know: the learner the journey
// signs up, and the folders of its two starts.
#include <QString>

namespace journey {
namespace online {

inline QString firstName() { return QStringLiteral("Elif"); }
inline QString surname() { return QStringLiteral("Çelik"); }
inline QString fullName() { return firstName() + QLatin1Char(' ') + surname(); }
inline QString initials() { return QStringLiteral("EÇ"); }
inline QString email() { return QStringLiteral("elif.celik@okul.test"); }
inline QString password() { return QStringLiteral("Kivra-2026"); }
// The learner's own line, typed before the failing sign-ins.
inline QString learnersLine() { return QStringLiteral("print(\"Merhaba, dünya\")"); }

// The client's time-out in the journey (the stand-in's late reply waits
// longer than this).
constexpr int clientTimeoutMs = 15000;
constexpr int lateReplyMs = 20000;

} // namespace online
} // namespace journey
