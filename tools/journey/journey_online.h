#pragma once
// What the online journey and its test both know: the learner the journey
// signs up, and the folders of its two starts.
#include <QByteArray>
#include <QString>
#include <QStringList>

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

// The learner's program that goes to the cloud and to the teacher: typed line
// by line into a new tab, saved under the name typed into the upload window.
inline QStringList cloudProgramLines()
{
    return {QStringLiteral("sayilar = [3, 1, 2]"), QStringLiteral("print(sorted(sayilar))")};
}
inline QString cloudProgram() { return cloudProgramLines().join(QLatin1Char('\n')); }
inline QString cloudTypedName() { return QStringLiteral("siralama"); }
inline QString cloudFileName() { return QStringLiteral("siralama.py"); }
// The line added to the local copy after the upload (the download replaces it).
inline QString cloudLocalLine() { return QStringLiteral("print(len(sayilar))"); }

// The seed's exam (online_seed.json): its name, a phrase of each of its two
// questions, and the answer the learner types during it.
inline QString examName() { return QStringLiteral("Döngüler Sınavı"); }
inline QStringList examQuestionPhrases()
{
    return {QStringLiteral("1'den 10'a kadar olan sayıları"), QStringLiteral("akış şemasına uygun")};
}
inline QString examAnswer() { return QStringLiteral("for i in range(1, 11): print(i)"); }

// What the learner chooses on the service's portal between the two starts:
// the seed's school and teacher (more seed for the stand-in).
inline QByteArray portalChoiceSeed()
{
    return QStringLiteral(R"({"learners": [{"email": "%1", "password": "%2", "fullname": "%3",
                                "institution": 1, "teacher": 7}]})")
        .arg(email(), password(), fullName())
        .toUtf8();
}

// The stand-in's server error page of the fault mode.
inline QByteArray serverErrorPage() { return "<html><body><h1>500 Internal Server Error</h1></body></html>"; }
inline QString uploadPath() { return QStringLiteral("/api/v1/user/file/upload"); }

// The client's time-out in the journey (the stand-in's late reply waits
// longer than this).
constexpr int clientTimeoutMs = 15000;
constexpr int lateReplyMs = 20000;

} // namespace online
} // namespace journey
