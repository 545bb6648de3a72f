/*
 * Builds a frameless window around one picture and places it on the primary screen. The
 * constructor lays out the widgets first and positions the window second, because the position is
 * computed from the size that the layout step fixes. The widgets are children of the dialog or of
 * its frame, so Qt deletes them along with it.
 */
#include "splashscreen.h"

#include "ui/pictures.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace {
// Division rounding towards minus infinity; C++ "/" rounds towards zero.
int floorDiv(int a, int b)
{
    int q = a / b;
    // An inexact quotient of mixed signs was rounded up by "/", so it goes down by one: -5 / 2
    // gives -2 with remainder -1, and the result is -3.
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}
} // namespace

UcSplashScreen::UcSplashScreen() : QDialog(nullptr)
{
    setupUi(this);
    center();
}

void UcSplashScreen::setupUi(QDialog *Form)
{
    Form->setObjectName(QStringLiteral("SplashScreen"));
    Form->setWindowFlags(Form->windowFlags() | Qt::FramelessWindowHint);
    Form->setAttribute(Qt::WA_TranslucentBackground);
    Form->setModal(false);
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    policy.setHeightForWidth(Form->sizePolicy().hasHeightForWidth());
    Form->setSizePolicy(policy);
    Form->setMinimumSize(QSize(610, 250));
    Form->setMaximumSize(QSize(610, 250));

    // Lies under the frame, in no layout: one pixel short of the window on
    // the right and at the bottom.
    container_widget = new QWidget(Form);
    container_widget->setObjectName(QStringLiteral("CustomWidget"));
    container_widget->setGeometry(0, 0, 609, 249);

    gridLayout = new QGridLayout(Form);
    gridLayout->setObjectName(QStringLiteral("SplashScreenGrid"));
    gridLayout->setContentsMargins(15, 15, 15, 15);

    // Created after container_widget, its sibling, and so stacked above it.
    frame = new QFrame(Form);
    frame->setObjectName(QStringLiteral("SplashFrame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);

    horizontalLayout = new QHBoxLayout(frame);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(40, 10, 40, 10);

    label = new QLabel(frame);
    label->setObjectName(QStringLiteral("label"));
    label->setPixmap(pictures::pixmap(QStringLiteral(":/icon/images/startLogo.png")));
    // The picture is stretched to the label without keeping its proportions; the margins leave at
    // most 500 x 200 pixels (610 - 30 - 80 by 250 - 30 - 20).
    label->setScaledContents(true);
    horizontalLayout->addWidget(label);

    gridLayout->addWidget(frame, 0, 0, 1, 1);

    retranslateUi(container_widget);
}

void UcSplashScreen::retranslateUi(QWidget *Form)
{
    Form->setWindowTitle(QCoreApplication::translate("SplashScreen", "SplashScreen"));
}

QPoint UcSplashScreen::centerPoint(const QSize &screen, const QSize &window)
{
    return QPoint(floorDiv(screen.width() - window.width(), 2),
                  floorDiv(screen.height() - window.height(), 2));
}

void UcSplashScreen::center()
{
    // The full geometry, not the available one, and without the screen's own
    // position on the desktop.
    QSize screen;
    // With no primary screen the size stays the invalid (-1, -1), and the window moves to (-306,
    // -126). A 1920 x 1080 screen gives (655, 415).
    if (QScreen *primary = QGuiApplication::primaryScreen())
        screen = primary->geometry().size();
    move(centerPoint(screen, size()));
}

void UcSplashScreen::closeScreen()
{
    close();
}
