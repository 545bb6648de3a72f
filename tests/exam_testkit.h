#pragma once
// Shared pieces of the exam tests: an exam record, the exam windows a test
// leaves behind, and the tests' own entry, which the question view needs
// (shared OpenGL contexts and the question pages' URL scheme before the
// application object, the time zone pinned).
#include "Components/ExamProcesses/examwindow.h"
#include "Components/ExamProcesses/imagezoom.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QWebEnginePage>
#include <nlohmann/json.hpp>

namespace examtest {

inline nlohmann::ordered_json record(int id, const std::string &name, const nlohmann::ordered_json &minutes)
{
    return {{"exam_id", id},       {"exam_name", name},         {"exam_time", minutes},
            {"start_date", "2021-03-05 14:30:00"}, {"due_date", "2021-03-05 16:30:00"}, {"started_at", nullptr}};
}

// The zoom windows that are open now.
inline QList<examClassic::Frame *> openFrames()
{
    QList<examClassic::Frame *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *frame = qobject_cast<examClassic::Frame *>(w))
            if (frame->isVisible())
                out << frame;
    return out;
}

// A picture of one colour as the service sends a question's image.
inline QString pngUri(int width, int height, const QColor &colour = Qt::darkCyan)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// Runs `script` in the page and waits (10 s at most) for its result.
inline QVariant runScript(QWebEnginePage *page, const QString &script)
{
    QVariant result;
    bool done = false;
    page->runJavaScript(script, [&](const QVariant &v) {
        result = v;
        done = true;
    });
    for (int i = 0; i < 1000 && !done; ++i)
        QTest::qWait(10);
    return result;
}

} // namespace examtest

#define EXAM_TEST_MAIN(TestClass)                                                                                      \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        qputenv("TZ", "Europe/Istanbul");                                                                              \
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);                                                    \
        examClassic::registerQuestionScheme();                                                                         \
        QApplication app(argc, argv);                                                                                  \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
