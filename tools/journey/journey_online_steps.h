#pragma once
// The parts of the online journey that run inside the program (the driver's
// side): the boxes its steps answer, and the steps kept in files of their own.
#include "journey_driver.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

namespace kivra {
class MainWindow;
}

namespace journey {
namespace online {

// Answers the next message box with its button `button` (with "Tamam", for
// expectOkBox) and keeps what it said; `guidePicture` names the guide's
// picture of the box.
std::shared_ptr<Expected> expectButton(Driver &d, const QString &what, const QString &button,
                                       const QString &guidePicture = QString());
std::shared_ptr<Expected> expectOkBox(Driver &d, const QString &what, const QString &guidePicture = QString());
// What a box said, quoted, or that it never opened.
QString boxSaid(const std::shared_ptr<Expected> &box);

// A file's bytes; empty when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The cloud (journey_cloud.cpp): the learner's program is typed into a new
// tab and uploaded through the upload window; then listed, downloaded over
// its changed local copy (asked first), opened, deleted from the cloud and
// sent to the teacher.
void stepCloudUpload(Driver &d, kivra::MainWindow *w, int number);
void stepCloudFiles(Driver &d, kivra::MainWindow *w, int number);

// The exam (journey_exam.cpp): badge, list, exam window, a start refused
// while more than one tab is open, the questions and the zoom window, the
// keys in the exam log, the hand-in.
void stepExam(Driver &d, kivra::MainWindow *w, int number);

} // namespace online
} // namespace journey
