#pragma once
// The zoom window of a clicked question image: a frameless top-level frame
// with a black title bar (the exam's name, minimise, maximise/restore and
// close), four corner grips and the image stretched over its content area.
// The exam window keeps the keys of the open zoom windows; the close button
// frees this window's key.
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QSizeGrip;
class QToolButton;

namespace examClassic {

class Frame;

class TitleBar : public QDialog {
    Q_OBJECT
public:
    explicit TitleBar(Frame *parent = nullptr, const QString &les = QString());

    void showSmall();
    void showMaxRestore();
    // Frees the frame's key and closes the frame.
    void close();

    Frame *parent;
    QToolButton *btnMinimize = nullptr;
    QToolButton *btnMaximize = nullptr;
    QToolButton *btnClose = nullptr;
    QLabel *caption = nullptr;
    bool maxNormal = false;
};

class Frame : public QFrame {
    Q_OBJECT
public:
    // `imgs`: the exam window's list of open keys (shared, not copied).
    explicit Frame(QWidget *parent = nullptr, const QString &les = QString(), QStringList *imgs = nullptr,
                   const QString &val = QString());

    QWidget *contentWidget() const { return m_content; }

    QStringList *imgs;
    QString val;
    TitleBar *m_titleBar = nullptr;
    QWidget *m_content = nullptr;
    int gripSize = 16;
    QList<QSizeGrip *> grips;

protected:
    void resizeEvent(QResizeEvent *event) override;
};

// The painting label: the picture scaled over its whole rectangle.
class Label : public QWidget {
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);
    void setPixmap(const QPixmap &p);

    QPixmap p;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class ImageWidget : public QWidget {
    Q_OBJECT
public:
    // `img_base64`: the picture in base64, without the data-address prefix.
    explicit ImageWidget(const QString &img_base64);

    Label *label = nullptr;
};

} // namespace examClassic
