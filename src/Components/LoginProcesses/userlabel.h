#pragma once
// A picture label that reports a left-button release over it.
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
