#pragma once
// The start logo in a borderless, see-through window of a fixed 610 x 250
// pixels in the middle of the primary screen, shown while the main window is
// built. The start-up sequence shows it and closes it with a timer; the
// rules for "CustomWidget" and "SplashFrame" in the application style sheet
// paint what surrounds the logo.
#include <QDialog>
#include <QPoint>
#include <QSize>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;

class UcSplashScreen : public QDialog {
    Q_OBJECT
public:
    UcSplashScreen();

    void setupUi(QDialog *Form);
    void retranslateUi(QWidget *Form);
    // Moves the window to the middle of the primary screen's full geometry.
    void center();
    void closeScreen();

    // Top-left corner that centres a window of size `window` on a screen of
    // size `screen`, rounding down (also below zero, for a tiny screen).
    static QPoint centerPoint(const QSize &screen, const QSize &window);

    QWidget *container_widget = nullptr;
    QGridLayout *gridLayout = nullptr;
    QFrame *frame = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *label = nullptr;
};
