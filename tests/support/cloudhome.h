#pragma once
// Small helpers of the cloud tests: a HOME of the test's own whose
// "Documents" is the parent of the cloud windows' user folder, whole-file
// reads and writes, and a seed of the stand-in web service.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace cloudtest {

// The file's bytes, or "<yok>" when it cannot be read.
QByteArray readBytes(const QString &path);
// Writes `bytes` into `path`, making its folders.
bool writeBytes(const QString &path, const QByteArray &bytes);

// HOME pointed at a fresh folder holding an empty "Documents", the parent of
// the cloud windows' user folder under the C locale.
struct TestHome {
    QTemporaryDir dir;
    QString box; // that user folder, with its final "/"
    TestHome();
    QString path() const { return dir.path(); }
    QString filePath(const QString &name) const { return dir.filePath(name); }
};

// Three learners: "t-ali" with a school (1) and a teacher (7), "t-can" whose
// teacher is not chosen, "t-ece" without a school.
extern const char *const schoolSeed;

} // namespace cloudtest
