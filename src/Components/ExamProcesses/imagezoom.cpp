/*
 * Builds the zoom window and handles its buttons. Frame creates the title bar and passes itself
 * in, so the buttons act on the frame through the bar's `parent` pointer. ImageWidget turns base64
 * text into a pixmap and gives it to Label, which stretches it over its own rectangle at each
 * repaint. Closing first takes the window's key out of the shared list, then closes the frame and
 * leaves its deletion to the event loop.
 */
#include "Components/ExamProcesses/imagezoom.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSizeGrip>
#include <QToolButton>
#include <QVBoxLayout>

namespace examClassic {

TitleBar::TitleBar(Frame *frame, const QString &les) : QDialog(frame), parent(frame)
{
    // Without the dialog window type the bar is a plain child of the frame.
    setWindowFlags(Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Highlight);
    setStyleSheet(QStringLiteral("\n"
                                 "        QWidget{\n"
                                 "            Background: black;\n"
                                 "            color:white;\n"
                                 "            font:12px bold;\n"
                                 "            font-weight:bold;\n"
                                 "            height: 11px;\n"
                                 "        }\n"
                                 "        QDialog{\n"
                                 "            font-size:12px;\n"
                                 "            color: black;\n"
                                 "        }\n"
                                 "        QToolButton{\n"
                                 "            Background:black;\n"
                                 "            font-size:11px;\n"
                                 "        }\n"
                                 "        "));
    auto button = [this](const char *icon) {
        auto *b = new QToolButton(this);
        b->setIcon(QIcon(QString::fromLatin1(icon)));
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumHeight(15);
        return b;
    };
    btnMinimize = button(":/icon/images/minimize2.png");
    btnMaximize = button(":/icon/images/resize2.png");
    btnClose = button(":/icon/images/close2.png");
    caption = new QLabel(this);
    // The exam's name comes from the web service: shown as plain text.
    caption->setTextFormat(Qt::PlainText);
    caption->setText(les + QStringLiteral(" sınavına ait görüntü"));
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(btnMinimize);
    layout->addWidget(btnMaximize);
    layout->addWidget(btnClose);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    maxNormal = false;
    // Inside this lambda close() means TitleBar::close, which hides QWidget::close; the base
    // function would close the bar alone and leave the key in the list.
    connect(btnClose, &QToolButton::clicked, this, [this] { close(); });
    connect(btnMinimize, &QToolButton::clicked, this, [this] { showSmall(); });
    connect(btnMaximize, &QToolButton::clicked, this, [this] { showMaxRestore(); });
}

void TitleBar::showSmall()
{
    parent->showMinimized();
}

void TitleBar::showMaxRestore()
{
    // The flag holds what this button last asked for and is not read from the window state: the
    // first click maximises and sets it, the second restores and clears it.
    if (maxNormal) {
        parent->showNormal();
        maxNormal = false;
    } else {
        parent->showMaximized();
        maxNormal = true;
    }
}

void TitleBar::close()
{
    // The list may be null, as it is by default in Frame. removeOne drops the first equal key and
    // does nothing if there is none.
    if (parent->imgs)
        parent->imgs->removeOne(parent->val);
    parent->QWidget::close();
    // A closed zoom window is never shown again.
    parent->deleteLater();
}

Frame::Frame(QWidget *parent, const QString &les, QStringList *imgs_, const QString &val_)
    : QFrame(parent), imgs(imgs_), val(val_)
{
    setMinimumSize(500, 500);
    setFrameShape(QFrame::StyledPanel);
    setStyleSheet(QStringLiteral("QFrame{Background:  black; color:white; font:13px; font-weight:bold; "
                                 "padding:0px; } "));
    setWindowFlags(Qt::FramelessWindowHint);
    m_titleBar = new TitleBar(this, les);
    m_content = new QWidget(this);
    auto *vbox = new QVBoxLayout(this);
    vbox->addWidget(m_titleBar);
    vbox->setContentsMargins(0, 0, 0, 0);
    vbox->setSpacing(0);
    auto *inner = new QVBoxLayout;
    inner->addWidget(m_content);
    inner->setContentsMargins(5, 5, 5, 5);
    inner->setSpacing(0);
    vbox->addLayout(inner);
    // The grips are created after the bar and the content, so they lie above both. The first stays
    // at the top left corner, where a new child starts; resizeEvent places the other three by
    // index.
    for (int i = 0; i < 4; ++i) {
        auto *grip = new QSizeGrip(this);
        grip->resize(gripSize, gripSize);
        grips.append(grip);
    }
}

void Frame::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    const QRect r = rect();
    // right() is the width minus 1: at a width of 500 the grip's x is 499 - 16 = 483.
    grips[1]->move(r.right() - gripSize, 0);
    grips[2]->move(r.right() - gripSize, r.bottom() - gripSize);
    grips[3]->move(0, r.bottom() - gripSize);
}

Label::Label(QWidget *parent) : QWidget(parent) {}

void Label::setPixmap(const QPixmap &pixmap)
{
    p = pixmap;
    update();
}

void Label::paintEvent(QPaintEvent *)
{
    if (p.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The aspect ratio is not kept: a 400x200 picture in a 500x500 label grows 1.25 times in width
    // and 2.5 times in height.
    painter.drawPixmap(rect(), p);
}

ImageWidget::ImageWidget(const QString &img_base64) : QWidget(nullptr)
{
    auto *layout = new QVBoxLayout(this);
    label = new Label(this);
    QPixmap pixmap;
    // Data that does not decode to a supported image leaves the pixmap null, and Label then paints
    // nothing.
    pixmap.loadFromData(QByteArray::fromBase64(img_base64.toLatin1()));
    label->setPixmap(pixmap);
    layout->addWidget(label);
}

} // namespace examClassic
