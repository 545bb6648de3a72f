#pragma once
// Small helpers of the main-window tests: answering the next modal box by
// one of its buttons, by Escape or by closing it.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace mwtest {

// What the answered box showed.
struct Answered {
    QString text;
    QString title;
    bool seen = false;
};

// Arms a timer that waits for the next modal box and answers it: with the
// button of that text, "<esc>" for the Escape key, "<close>" for its close.
inline std::shared_ptr<Answered> answerNextBox(const QString &how)
{
    auto seen = std::make_shared<Answered>();
    auto *timer = new QTimer;
    timer->setInterval(10);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, how, seen, tries] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            if (++*tries > 500)
                timer->deleteLater();
            return;
        }
        timer->stop();
        timer->deleteLater();
        seen->seen = true;
        seen->text = box->text();
        seen->title = box->windowTitle();
        if (how == QLatin1String("<esc>")) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (how == QLatin1String("<close>")) {
            box->close();
        } else {
            for (QAbstractButton *b : box->buttons())
                if (b->text() == how) {
                    b->click();
                    return;
                }
            box->reject();
        }
    });
    timer->start();
    return seen;
}

} // namespace mwtest
