#pragma once
// A label that reports every release of the left mouse button over it: the
// header avatar and the exam badge.
#include <QLabel>

class UserLabel : public QLabel {
    Q_OBJECT
public:
    explicit UserLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
